#include "PlayCommands.h"

#include "WordLanguage.h"

#include <wx/event.h>
#include <wx/window.h>

#include "CommandIds.h"
#include "PlaySession.h"
#include "StatisticsDialog.h"
#include "WordLanguage.h"

PlayCommands::PlayCommands(PlaySession& session, wxWindow* parent, std::function<void()> refresh)
    : session(session), parent(parent), refresh(std::move(refresh))
{
    const auto bind = [this](int first, int last, std::function<void(int id)> handle) {
        this->parent->Bind(
            wxEVT_MENU,
            [this, handle](wxCommandEvent& event) {
                handle(event.GetId());
                this->refresh();
            },
            first, last);
    };
    bind(ID_HINT, ID_HINT, [this](int) { this->session.hint(); });
    bind(ID_SHOW_DISTANCE, ID_SHOW_DISTANCE, [this](int) { this->session.toggleShowDistance(); });
    bind(ID_LANGUAGE_FIRST, ID_LANGUAGE_LAST, [this](int id) {
        this->session.chooseLanguage(WordLanguage::codes()[static_cast<std::size_t>(id - ID_LANGUAGE_FIRST)]);
    });
    bind(ID_LENGTH_ANY, ID_LENGTH_HARD,
         [this](int id) { this->session.chooseLength(static_cast<Settings::Length>(id - ID_LENGTH_ANY)); });
    bind(ID_WORDS_ANY, ID_WORDS_COMMON,
         [this](int id) { this->session.chooseWords(static_cast<Settings::Words>(id - ID_WORDS_ANY)); });
    parent->Bind(wxEVT_MENU, [this](wxCommandEvent&) { statistics(); }, ID_STATISTICS);
}

void PlayCommands::statistics()
{
    session.refreshStatistics();
    StatisticsDialog dialog(parent, session.statistics(), [this] { session.resetStatistics(); });
    dialog.SetTitle(WordLanguage::statisticsTitle(session.listLanguage(), session.languages()));
    dialog.ShowModal();
}
