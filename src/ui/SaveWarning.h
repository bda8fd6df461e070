#pragma once

#include "engine/Layer.h"

namespace mv {

/// Whoever saves passes on how it went. Of a run of failures the player hears once, on the next screen that is up.
void reportSave(bool succeeded);
/// True once for each such run.
bool takeSaveWarning();

/// A strip that says so for a few seconds. It takes no touches, because the game goes on.
class SaveWarning : public Layer {
public:
    SaveWarning();
};

} // namespace mv
