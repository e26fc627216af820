#ifndef RUNGLE_RUNGLEAPP_H
#define RUNGLE_RUNGLEAPP_H

#include <memory>

#include <wx/app.h>

class RungleFrame;
class SavedGameFile;
class SettingsFile;
class StatisticsFile;
class wxPersistenceManager;

class RungleApp : public wxApp
{
public:
    RungleApp();
    bool OnInit() override;
    // The event loop's status, or a failure when the window could not start;
    // after an answer on the command line, that answer's status.
    int OnRun() override;
    int OnExit() override;
    // The toolkit's own: GTK sets the direction from the player's locale.
    // The application's default would look it up in the toolkit's table of
    // every language, which it builds for the purpose, a few milliseconds
    // of every start.
    wxLayoutDirection GetLayoutDirection() const override { return wxLayout_Default; }

    void OnInitCmdLine(wxCmdLineParser& parser) override;
    bool OnCmdLineParsed(wxCmdLineParser& parser) override;
    bool OnCmdLineHelp(wxCmdLineParser& parser) override;
    bool OnCmdLineError(wxCmdLineParser& parser) override;

private:
    // Ends the program with status once OnInit returns, without a window.
    bool answer(int status);
    // The player's settings and the window's place, kept between runs.
    void rememberSettings(RungleFrame* frame);
    // Where the window was when it last closed, within today's screen.
    void restoreWindowPlace(RungleFrame* frame);
    // The player's settings, statistics and the game left in play.
    void keepRecords(RungleFrame* frame);
    // The game in play kept however the program is ended: by a signal, or
    // by the display going away.
    void keepOnEnd(RungleFrame* frame);

    int exitStatus;
    bool answered;
    // The code given with --puzzle, empty for none.
    wxString puzzleCode;
    std::unique_ptr<SettingsFile> settingsFile;
    std::unique_ptr<StatisticsFile> statisticsFile;
    std::unique_ptr<SavedGameFile> savedGameFile;
    std::unique_ptr<wxPersistenceManager> persistence;
};

#endif
