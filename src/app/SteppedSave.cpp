/*
 * Spreads one save over many calls, making the job on first use and reporting the result once.
 */
#include "app/SteppedSave.h"

#include <memory>
#include <utility>

#include "engine/WorkLog.h"
#include "ui/SaveWarning.h"

namespace mv::app {

void SteppedSave::step() {
    const TimedWork saving(Work::Save, "");
    job().step();
}

void SteppedSave::finish() {
    // Marked before the work starts, so a quit after or during finishing does not save twice.
    if (std::exchange(m_finished, true)) return;
    const TimedWork saving(Work::Save, "");
    const bool saved = job().finish();
    reportSave(saved);
    if (saved && m_onSaved) m_onSaved();
}

SaveJob& SteppedSave::job() {
    if (m_job) return *m_job;
    if (!m_amend) return m_job.emplace(saveFolder(), game());
    const auto saved = std::make_unique<GameData>(game());
    m_amend(*saved);
    return m_job.emplace(saveFolder(), *saved);
}

} // namespace mv::app
