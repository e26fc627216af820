#include "RungleApp.h"

#include <csignal>
#include <cstdlib>
#include <iostream>

#include <unistd.h>

#include <gdk/gdk.h>
#include <glib.h>
#include <glib-unix.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif

#include <wx/cmdline.h>
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <wx/stdpaths.h>

#include <wx/persist/toplevel.h>
#include <wx/weakref.h>

#include "DataFolder.h"
#include "ErrorLine.h"
#include "PuzzleCode.h"
#include "PuzzleCommands.h"
#include "SavedGameFile.h"
#include "SettingsFile.h"
#include "WordListLanguage.h"
#include "Translations.h"
#include "RungleFrame.h"
#include "StandardStreams.h"
#include "StatisticsFile.h"
#include "ToolImages.h"
#include "ToolkitLog.h"
#include "Version.h"
#include "WordListPreload.h"

#ifndef RUNGLE_PREFIX_FROM_BIN
#define RUNGLE_PREFIX_FROM_BIN ".."
#endif
#ifndef RUNGLE_APP_ID
#define RUNGLE_APP_ID "org.wordrungle.Rungle"
#endif

wxIMPLEMENT_APP_NO_MAIN(RungleApp);

namespace {

const int EXIT_BAD_OPTION = 2;
const int EXIT_NOT_WRITTEN = 3;

// The window whose game is kept when the program is told to end.
wxWeakRef<RungleFrame> frameToKeep;

#ifdef GDK_WINDOWING_X11
// The display is gone (the X server ended, or the desktop session with it).
// GTK's own handler would end the process at once, losing the game in play:
// it is kept first. Only files are written here, never to the display.
int lostDisplay(Display*)
{
    if (frameToKeep)
        frameToKeep->keepGame();
    _exit(EXIT_FAILURE);
}
#endif

// Asked to end (the desktop session ending, the terminal closed, kill):
// GLib calls this from the main loop, where the window can close as the
// player would close it.
gboolean endRequested(gpointer)
{
    if (frameToKeep)
        frameToKeep->endSession();
    return G_SOURCE_CONTINUE;
}

// One description for both readings of the command line: the early one in
// main and the application's own.
void describeOptions(wxCmdLineParser& parser)
{
    parser.AddUsageText(_("Word Rungle, a word-ladder game: climb from one word to another,\n"
                          "one letter at a time.\n"));
    parser.AddSwitch("h", "help", _("show this help"), wxCMD_LINE_OPTION_HELP);
    parser.AddLongSwitch("version", _("show the version"));
    parser.AddLongOption("puzzle", _("play the puzzle of this code"), wxCMD_LINE_VAL_STRING);
}

// A code that is no code is refused before any window opens; one whose
// words this word list lacks is refused by the window.
bool refusedPuzzle(const wxCmdLineParser& parser, int& status)
{
    wxString code;
    if (!parser.Found("puzzle", &code))
        return false;
    std::string startWord;
    std::string endWord;
    PuzzleCode::Result result;
    result.problem = PuzzleCode::decode(code.ToStdString(wxConvUTF8), startWord, endWord);
    if (result.ok())
        return false;
    std::cerr << "rungle: " << PuzzleCode::describe(result) << std::endl;
    status = EXIT_BAD_OPTION;
    return true;
}

// An answer that could not be written (a full disk, a closed pipe) is a
// failure, not a silent success.
int printAnswer(const std::string& text, const char* what)
{
    std::cout << text << std::flush;
    if (std::cout)
        return EXIT_SUCCESS;
    std::cerr << "rungle: " << what << " could not be written to standard output" << std::endl;
    return EXIT_NOT_WRITTEN;
}

int printUsage(const wxCmdLineParser& parser)
{
    return printAnswer(parser.GetUsageString().ToStdString(wxConvUTF8), "the help");
}

int printVersion()
{
    return printAnswer("rungle " RUNGLE_VERSION "\n", "the version");
}

class Silence : public wxMessageOutput
{
public:
    void Output(const wxString&) override {}
};

// Found from where the program is, so that a moved install still works.
// Each application object has standard paths of its own: the early one's
// find the data folder, the real one's serve the rest of the run.
void useInstallPrefix()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetInstallPrefix(DataFolder::installPrefix(paths.GetExecutablePath(), RUNGLE_PREFIX_FROM_BIN));
}

// The game's files are read from the working folder: when started from
// elsewhere, it moves to the folder the program's files were built or
// installed in, before the toolkit starts, so that the word list can be
// read while it does.
void enterDataFolder()
{
    useInstallPrefix();
    wxStandardPaths& paths = wxStandardPaths::Get();
    const wxString program = paths.GetExecutablePath();
    const wxString working = wxGetCwd();
    const std::vector<wxString> ownFolders{wxFileName(program).GetPath(), paths.GetDataDir()};
    const wxString folder = DataFolder::choose(working, ownFolders);
    if (folder != working)
        wxSetWorkingDirectory(folder);
    ToolImages::alsoLookIn(ownFolders);
}

// The catalogs are found from the program's own place, as its data folder is.
void setUpEarlyTranslations()
{
    const wxString program = wxStandardPaths::Get().GetExecutablePath();
    Translations::setUp(wxFileName(program).GetPath(), DataFolder::installPrefix(program, RUNGLE_PREFIX_FROM_BIN));
}

bool answerEarly(int argc, char** argv, int& status)
{
    wxCmdLineParser parser(argc, argv);
    describeOptions(parser);
    Silence silence;
    wxMessageOutput* const previous = wxMessageOutput::Set(&silence);
    const int result = parser.Parse(false);
    wxMessageOutput::Set(previous);
    if (result == -1)
        status = printUsage(parser);
    else if (result == 0 && parser.Found("version"))
        status = printVersion();
    else if (result != 0 || !refusedPuzzle(parser, status))
        return false;
    return true;
}

// Help and the version are answered before the toolkit starts, because GTK
// will not start without a display. Anything this reading does not follow,
// GTK's own options included, is left to the application, which sees the
// arguments once GTK has taken its own.
bool answeredBeforeToolkit(int argc, char** argv, int& status)
{
    // In the player's language: the catalogs are found through the standard
    // paths, which want an application object. This one only lends its
    // traits; the real one is made by the toolkit.
    wxAppConsole early;
    // The data folder is named after the application, as the real one is.
    early.SetAppName("rungle");
    setUpEarlyTranslations();
    const bool answered = answerEarly(argc, argv, status);
    if (!answered)
        enterDataFolder();
    // A log target made now would be the console's and outlive this object:
    // the real application makes its own.
    delete wxLog::SetActiveTarget(nullptr);
    if (answered)
        wxTranslations::Set(nullptr);
    return answered;
}

} // namespace

// Our own entry point, so that closed standard streams are mended before the
// toolkit opens its first file.
int main(int argc, char** argv)
{
    StandardStreams::reopenClosed();
    ErrorLine::nameProgram("rungle");
    int status = EXIT_SUCCESS;
    if (answeredBeforeToolkit(argc, argv, status))
        return status;
    // The word list is read while the toolkit starts and the window is made.
    WordListPreload preload;
    // Before GTK starts, which otherwise takes the program file's name: the
    // first part of the window's class under X11 and its application id
    // under Wayland, by which the desktop finds the game's entry and icon.
    g_set_prgname(RUNGLE_APP_ID);
    return wxEntry(argc, argv);
}

RungleApp::RungleApp() : exitStatus(0), answered(false)
{
    // The installed data folder is named after the application, whatever
    // the program file is called.
    SetAppName("rungle");
    // wxGTK makes the display name the second part of every window's class:
    // the desktop entry's id, as the first part is. The game's name as the
    // player reads it is written out wherever it shows.
    SetAppDisplayName(RUNGLE_APP_ID);
}

bool RungleApp::OnInit()
{
    delete wxLog::SetActiveTarget(new ToolkitLog());
    if (!wxApp::OnInit())
        return answered;
    // The data folder was entered, and the catalogs read, before the
    // toolkit started.
    useInstallPrefix();
    const wxString title = _("Word Rungle");
    // The settings choose the language of the words before the window is
    // made for its list.
    settingsFile.reset(new SettingsFile(SettingsFile::defaultPath()));
    WordListLanguage::prepare(settingsFile->settings());
    RungleFrame* frame = new RungleFrame(title, wxDefaultPosition, wxSize(450, 500));
    if (frame->failedToStart())
        exitStatus = 1;
    else
        keepRecords(frame);
    // The puzzle asked for is played, after the game kept from the last run
    // if there is one.
    if (!frame->failedToStart() && !puzzleCode.empty())
        frame->puzzleCommands().openPuzzleOnStart(puzzleCode);
    frame->Show(true);
    if (settingsFile && !frame->failedToStart())
        restoreWindowPlace(frame);
    SetTopWindow(frame);
    if (!frame->failedToStart())
        keepOnEnd(frame);
    return true;
}

void RungleApp::keepOnEnd(RungleFrame* frame)
{
    frameToKeep = frame;
    for (int signal : {SIGTERM, SIGHUP, SIGINT})
        g_unix_signal_add(signal, endRequested, nullptr);
#ifdef GDK_WINDOWING_X11
    if (GDK_IS_X11_DISPLAY(gdk_display_get_default()))
        XSetIOErrorHandler(lostDisplay);
#endif
}

namespace {

// Keeps the window's place in the game's own settings file rather than in
// a configuration of the toolkit's choosing.
class SettingsPersistence : public wxPersistenceManager
{
public:
    explicit SettingsPersistence(wxConfigBase* config) : config(config) {}
    wxConfigBase* GetConfig() const override { return config; }

private:
    wxConfigBase* config;
};

const char* const WINDOW_NAME = "MainWindow";

// All the screens together, less the panels a desktop keeps on them.
SettingsFile::Area screenArea()
{
    wxRect all;
    for (unsigned int i = 0; i < wxDisplay::GetCount(); ++i)
        all.Union(wxDisplay(i).GetClientArea());
    return SettingsFile::Area{all.x, all.y, all.width, all.height};
}

} // namespace

// The settings come first: the game kept from the last run shows with them.
void RungleApp::keepRecords(RungleFrame* frame)
{
    rememberSettings(frame);
    // Each language its own records, its daily streak too, and its own kept
    // game, whose words are of its list.
    statisticsFile.reset(new StatisticsFile(StatisticsFile::pathFor(WordListLanguage::current())));
    frame->useStatistics(statisticsFile.get());
    savedGameFile.reset(new SavedGameFile(SavedGameFile::pathFor(WordListLanguage::current())));
    frame->useSavedGame(savedGameFile.get());
}

void RungleApp::rememberSettings(RungleFrame* frame)
{
    frame->useSettings(settingsFile.get());
    persistence.reset(new SettingsPersistence(settingsFile->config()));
    wxPersistenceManager::Set(*persistence);
}

// Once the window is shown: a size set on a window GTK has not yet laid out
// makes it lay the tool bar out in two pixels, and complain.
void RungleApp::restoreWindowPlace(RungleFrame* frame)
{
    // The place a hand-edited or older file keeps may lie off today's screen.
    settingsFile->fitWindowPlace(WINDOW_NAME, screenArea());
    settingsFile->guarded([frame] { wxPersistentRegisterAndRestore(frame, WINDOW_NAME); });
}

int RungleApp::OnExit()
{
    // The window has saved its place by now.
    if (settingsFile && !settingsFile->flush())
        std::cerr << "rungle: the settings could not be saved" << std::endl;
    return wxApp::OnExit();
}

int RungleApp::OnRun()
{
    if (answered)
        return exitStatus;
    const int status = wxApp::OnRun();
    return exitStatus != 0 ? exitStatus : status;
}

void RungleApp::OnInitCmdLine(wxCmdLineParser& parser)
{
    // Not the toolkit's options: its --verbose has nothing to show here.
    describeOptions(parser);
}

bool RungleApp::OnCmdLineParsed(wxCmdLineParser& parser)
{
    parser.Found("puzzle", &puzzleCode);
    if (!parser.Found("version"))
        return true;
    return answer(printVersion());
}

bool RungleApp::OnCmdLineHelp(wxCmdLineParser& parser)
{
    return answer(printUsage(parser));
}

bool RungleApp::OnCmdLineError(wxCmdLineParser& parser)
{
    parser.Usage();
    return answer(EXIT_BAD_OPTION);
}

bool RungleApp::answer(int status)
{
    exitStatus = status;
    answered = true;
    return false;
}
