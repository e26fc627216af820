#ifndef RUNGLE_SETTINGSFILE_H
#define RUNGLE_SETTINGSFILE_H

#include <functional>
#include <memory>
#include <string>

#include <wx/string.h>

#include "DataFile.h"
#include "Settings.h"

class wxFileConfig;
class wxConfigBase;

// The player's settings between runs, in a configuration file that also
// keeps the window's place. The file is read and written by the game itself,
// never by the toolkit: only a regular file of UTF-8 text is read, and each
// write replaces it atomically. A damaged or unreadable file gives the
// defaults and one warning on standard error, and is kept aside (as
// ".damaged", ".damaged-2", ...) before the file is next written.
class SettingsFile
{
public:
    explicit SettingsFile(const wxString& path);
    ~SettingsFile();

    // The file the game uses: rungle/settings.conf in the user's
    // configuration folder (XDG_CONFIG_HOME, else ~/.config).
    static wxString defaultPath();

    const Settings& settings() const { return current; }
    bool isDamaged() const { return damaged; }

    // Stores new settings and writes the file at once. False when it could
    // not be written.
    bool save(const Settings& settings);
    // Writes what else changed (the window's place), if anything did.
    bool flush();

    // The configuration the window's place is kept in.
    wxConfigBase* config();

    // Where a window's place is kept through the toolkit's persistence.
    static std::string windowGroup(const std::string& window);
    struct Area
    {
        int left;
        int top;
        int width;
        int height;
    };
    // Makes the window's kept place fit the screen: a size larger than the
    // screen shrinks to it, a corner off the screen is forgotten (the window
    // opens where the system puts it), and so is a state that is neither 0
    // nor 1.
    void fitWindowPlace(const std::string& window, const Area& screen);
    // Runs work that reads or writes the configuration through the toolkit
    // (restoring the window's place) so that what the toolkit would show in
    // a box, or assert, becomes one line on standard error. False then.
    bool guarded(const std::function<void()>& work);

    // The bytes of a settings file read as the file is: false for a text
    // too long to be ours, not plain UTF-8, that the toolkit finds fault
    // with, or that holds a value the game does not write. config is what
    // the toolkit made of the text either way (the window's place too);
    // settings are set only when true.
    static bool parse(const std::string& text, Settings& settings, std::unique_ptr<wxFileConfig>& config);
    // The settings put into config, as a save does.
    static void store(const Settings& settings, wxFileConfig& config);
    // The bytes a write of config puts in the file.
    static std::string textOf(wxFileConfig& config);

private:
    void read();
    void dropFarValues(const wxString& group, int limit);
    bool write();
    std::string text() const;

    wxString path;
    DataFile data;
    std::unique_ptr<wxFileConfig> file;
    Settings current;
    bool damaged = false;
    // What the file held when read, or last written.
    std::string written;
};

#endif
