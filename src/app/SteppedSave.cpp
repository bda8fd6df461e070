#include "app/SteppedSave.h"

#include <utility>

#include "engine/WorkLog.h"
#include "ui/SaveWarning.h"

namespace mv::app {

void SteppedSave::step() {
    const TimedWork saving(Work::Save, "");
    job().step();
}

void SteppedSave::finish() {
    if (std::exchange(m_finished, true)) return;
    const TimedWork saving(Work::Save, "");
    const bool saved = job().finish();
    reportSave(saved);
    if (saved && m_onSaved) m_onSaved();
}

SaveJob& SteppedSave::job() {
    if (!m_job) m_job.emplace(saveFolder(), game());
    return *m_job;
}

} // namespace mv::app
