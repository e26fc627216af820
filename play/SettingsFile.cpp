#include "SettingsFile.h"

#include <iostream>

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

namespace {

const char* const LENGTH_KEY = "/Game/Length";
const char* const WORDS_KEY = "/Game/Words";
const char* const SHOW_DISTANCE_KEY = "/View/ShowDistance";

bool assertionFailed = false;

void noteAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    assertionFailed = true;
}

// Catches what wxFileConfig logs, and the assertions it fails, while it
// reads or writes a file, so that a damaged file is noticed without a
// message box. Used on the window's thread only.
class ErrorCatcher : public wxLog
{
public:
    ErrorCatcher() : previous(wxLog::SetActiveTarget(this)), previousHandler(wxSetAssertHandler(noteAssertion))
    {
        assertionFailed = false;
    }
    ~ErrorCatcher() override
    {
        wxSetAssertHandler(previousHandler);
        wxLog::SetActiveTarget(previous);
    }
    bool caught() const { return logged || assertionFailed; }

protected:
    void DoLogRecord(wxLogLevel level, const wxString&, const wxLogRecordInfo&) override
    {
        if (level <= wxLOG_Warning)
            logged = true;
    }

private:
    wxLog* previous;
    wxAssertHandler_t previousHandler;
    bool logged = false;
};

template <typename Choice>
bool readChoice(wxFileConfig& file, const char* key, Choice& choice)
{
    wxString text;
    if (!file.Read(key, &text))
        return true;
    return Settings::parse(text.ToStdString(), choice);
}

bool readSwitch(wxFileConfig& file, const char* key, bool& on)
{
    wxString text;
    if (!file.Read(key, &text))
        return true;
    if (text != "0" && text != "1")
        return false;
    on = text == "1";
    return true;
}

} // namespace

SettingsFile::SettingsFile(const wxString& path) : path(path)
{
    read();
}

SettingsFile::~SettingsFile() = default;

wxString SettingsFile::defaultPath()
{
    wxStandardPaths& paths = wxStandardPaths::Get();
    paths.SetFileLayout(wxStandardPaths::FileLayout_XDG);
    return paths.GetUserConfigDir() + "/rungle/settings.conf";
}

void SettingsFile::read()
{
    const bool exists = wxFileName::Exists(path);
    {
        ErrorCatcher catcher;
        file.reset(new wxFileConfig(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE));
        damaged = exists && (catcher.caught() || !wxFileName::IsFileReadable(path));
    }
    // Written only when asked, so that a damaged file is never overwritten
    // behind the player's back.
    file->DisableAutoSave();
    Settings loaded;
    if (!damaged)
        damaged = !readChoice(*file, LENGTH_KEY, loaded.length) || !readChoice(*file, WORDS_KEY, loaded.words) ||
                  !readSwitch(*file, SHOW_DISTANCE_KEY, loaded.showDistance);
    if (damaged) {
        std::cerr << "rungle: the settings file " << path << " is damaged or unreadable; the defaults are used "
                  << "and the file is kept until a setting is changed" << std::endl;
        loaded = Settings();
    }
    current = loaded;
}

bool SettingsFile::save(const Settings& settings)
{
    current = settings;
    if (damaged) {
        // The damaged file is the player's: it is kept aside, not overwritten.
        if (wxFileName::Exists(path) && !wxRenameFile(path, path + ".damaged", true))
            return false;
        damaged = false;
        file->DeleteAll();
    }
    file->Write(LENGTH_KEY, wxString(Settings::name(settings.length)));
    file->Write(WORDS_KEY, wxString(Settings::name(settings.words)));
    file->Write(SHOW_DISTANCE_KEY, wxString(settings.showDistance ? "1" : "0"));
    return write();
}

bool SettingsFile::flush()
{
    return damaged || write();
}

bool SettingsFile::write()
{
    const wxFileName name(path);
    if (!name.DirExists() && !wxFileName::Mkdir(name.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    ErrorCatcher catcher;
    // wxFileConfig writes a temporary file and renames it over the old one.
    return file->Flush() && !catcher.caught();
}

wxConfigBase* SettingsFile::config()
{
    return file.get();
}
