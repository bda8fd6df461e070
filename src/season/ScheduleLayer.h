#pragma once

#include "season/DayWindow.h"
#include "season/WeekView.h"
#include "state/Calendar.h"
#include "tutorial/Scripts.h"
#include "ui/Screen.h"

namespace mv::notices {
class NoticeQueue;
class RankLayer;
} // namespace mv::notices
namespace mv::team {
class StatsLayer;
}

namespace mv::season {

/// The calendar of the current phase, where each day is played, watched, skipped or dropped.
class ScheduleLayer : public Screen {
public:
    ScheduleLayer();

    void touchesBegan(Touches touches) override;
    void touchesEnded(Touches touches) override;

private:
    using DayEnding = DayChange (*)(GameData&, Random&, Host&);

    void addCalendarHead();
    void scheduleCtrl();

    /// The standings or the players, which take the calendar's place.
    bool isListOpen() const;
    bool isAnythingOpen() const;
    /// Whether the week's arrows and the lists' buttons work.
    bool canBrowse() const;
    /// Whether the day window's buttons work.
    bool isQuestionOpen() const;
    bool canAct() const;

    void turnWeek(int step);
    void left_rank();
    void Temp_Stats();

    void show_window(Date date);
    void close_menu();
    void start_menu();
    void watch_menu();
    void skip_menu();
    void drop_menu();
    void askToEndDay(const Words& question, DayEnding ending);
    /// The day's matches wait until somebody has trained, when that is possible.
    void askToTrain();
    void Popup_Ok2(DayEnding ending);

    bool canLeave() const;
    void start_BackBt() override;
    void plus_Bts() override;
    void BackPressed() override;

    Node& m_calendar;
    WeekView& m_week;
    DayWindow& m_dayWindow;
    MessagePopup& m_question;
    MessagePopup& m_trainingNotice;
    notices::RankLayer& m_standings;
    team::StatsLayer& m_players;
    /// The guide stands over the day's popups, and over the loan warnings in the screen, which no lesson brings.
    tutorial::Tutor& m_tutor = addSibling<tutorial::Tutor>(*this, tutorial::schedule::kScript);
    notices::NoticeQueue& m_notices;
    bool m_bDayShown = false;            ///< as the tutor was last told
    bool m_bListShown = false;           ///< at the end of the last frame
    std::optional<float> m_fTouchStartX; ///< of a touch that may become a swipe
};

} // namespace mv::season
