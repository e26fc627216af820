#ifndef RUNGLE_SETTINGSFILE_H
#define RUNGLE_SETTINGSFILE_H

#include <memory>

#include <wx/string.h>

#include "Settings.h"

class wxFileConfig;
class wxConfigBase;

// The player's settings between runs, in a configuration file that also
// keeps the window's place. A damaged or unreadable file gives the defaults
// and one warning on standard error, and is left as it is until the player
// changes a setting; it is then kept aside, under the same name plus
// ".damaged", before a new file is written.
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

    // Stores new settings and writes the file at once, atomically (a
    // temporary file, then a rename). False when it could not be written.
    bool save(const Settings& settings);
    // Writes what else changed (the window's place), unless the file is
    // damaged and no setting has changed since.
    bool flush();

    // The configuration the window's place is kept in.
    wxConfigBase* config();

private:
    void read();
    bool write();

    wxString path;
    std::unique_ptr<wxFileConfig> file;
    Settings current;
    bool damaged = false;
};

#endif
