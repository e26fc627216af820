#include "SettingsFile.h"

#include <algorithm>
#include <climits>
#include <iostream>
#include <vector>

#include <wx/fileconf.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stdpaths.h>

namespace {

const char* const LENGTH_KEY = "/Game/Length";
const char* const WORDS_KEY = "/Game/Words";
const char* const LANGUAGE_KEY = "/Game/Language";
const char* const SHOW_DISTANCE_KEY = "/View/ShowDistance";

// Far more than the few lines the game writes.
const std::size_t MAX_SETTINGS_BYTES = 64 * 1024;

bool assertionFailed = false;

void noteAssertion(const wxString&, int, const wxString&, const wxString&, const wxString&)
{
    assertionFailed = true;
}

// Catches what the toolkit logs, and the assertions it fails, while it reads
// or writes the configuration, so that a damaged file is noticed without a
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

// The bytes that follow a UTF-8 sequence's first byte, and the least code
// point so long a sequence may give; -1 for a byte no sequence starts with.
int followingBytes(unsigned char first, unsigned int& least)
{
    least = 0;
    if (first < 0x80)
        return 0;
    if (first >= 0xC2 && first <= 0xDF) {
        least = 0x80;
        return 1;
    }
    if (first >= 0xE0 && first <= 0xEF) {
        least = 0x800;
        return 2;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        least = 0x10000;
        return 3;
    }
    return -1;
}

// UTF-8 as the game writes it: no byte-order mark (a file that starts with
// one, or with FF FE, was written by something else; one further on would
// start the file once a write puts its line first), no NUL, and only whole,
// shortest sequences.
bool isPlainUtf8(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char first = static_cast<unsigned char>(text[i]);
        unsigned int least = 0;
        const int more = followingBytes(first, least);
        if (first == 0 || more < 0 || i + static_cast<std::size_t>(more) >= text.size() + (more == 0 ? 1 : 0))
            return false;
        unsigned int code = first & (0x7F >> more);
        for (int k = 1; k <= more; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (next & 0x3F);
        }
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF) || code == 0xFEFF)
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

// A whole number that the toolkit reads back as an int without asserting:
// it takes neither end of the range.
bool parseInt(const wxString& text, int& value)
{
    long long number = 0;
    if (text.empty() || text.length() > 12 || !text.ToLongLong(&number) || number <= INT_MIN || number >= INT_MAX)
        return false;
    value = static_cast<int>(number);
    return true;
}

template <typename Choice>
bool readChoice(wxFileConfig& file, const char* key, Choice& choice)
{
    wxString text;
    if (!file.Read(key, &text))
        return true;
    return Settings::parse(text.ToStdString(), choice);
}

bool readLanguage(wxFileConfig& file, std::string& language)
{
    wxString text;
    if (!file.Read(LANGUAGE_KEY, &text))
        return true;
    return Settings::parseLanguage(text.ToStdString(), language);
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

// Every value kept of every window is a whole number.
bool windowPlacesAreNumbers(wxFileConfig& file)
{
    const wxString root = wxString::FromUTF8(SettingsFile::windowGroup("").c_str());
    if (!file.HasGroup(root))
        return true;
    const wxString before = file.GetPath();
    file.SetPath(root);
    bool good = true;
    wxString window;
    long windowIndex = 0;
    for (bool more = file.GetFirstGroup(window, windowIndex); more && good;
         more = file.GetNextGroup(window, windowIndex)) {
        file.SetPath(window);
        wxString key;
        long keyIndex = 0;
        for (bool entry = file.GetFirstEntry(key, keyIndex); entry && good; entry = file.GetNextEntry(key, keyIndex)) {
            int value = 0;
            good = parseInt(file.Read(key, wxString()), value);
        }
        file.SetPath("..");
    }
    file.SetPath(before);
    return good;
}

std::unique_ptr<wxFileConfig> emptyConfig()
{
    wxMemoryInputStream nothing("", 0);
    return std::unique_ptr<wxFileConfig>(new wxFileConfig(nothing, wxConvUTF8));
}

} // namespace

SettingsFile::SettingsFile(const wxString& path) : path(path), data(path.ToStdString(wxConvFile))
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

std::string SettingsFile::windowGroup(const std::string& window)
{
    return "/Persistent_Options/Window" + (window.empty() ? std::string() : "/" + window);
}

void SettingsFile::read()
{
    data.removeLeftovers();
    std::string content;
    const DataFile::ReadResult result = data.read(content);
    damaged = result == DataFile::UNREADABLE ||
              (result == DataFile::READ && !parse(content, current, file));
    if (result == DataFile::READ && !damaged)
        written = content;
    if (damaged) {
        std::cerr << "rungle: the settings file " << path << " is damaged or unreadable; the defaults are used "
                  << "and the file is kept aside when the settings are next written" << std::endl;
        current = Settings();
        // Nothing of a damaged file is used, the window's place included.
        file = emptyConfig();
    } else if (!file) {
        file = emptyConfig();
    }
}

bool SettingsFile::parse(const std::string& text, Settings& settings, std::unique_ptr<wxFileConfig>& config)
{
    if (text.size() > MAX_SETTINGS_BYTES || !isPlainUtf8(text))
        return false;
    {
        ErrorCatcher catcher;
        wxMemoryInputStream in(text.data(), text.size());
        config.reset(new wxFileConfig(in, wxConvUTF8));
        if (catcher.caught())
            return false;
    }
    Settings loaded;
    if (!readChoice(*config, LENGTH_KEY, loaded.length) || !readChoice(*config, WORDS_KEY, loaded.words) ||
        !readLanguage(*config, loaded.language) ||
        !readSwitch(*config, SHOW_DISTANCE_KEY, loaded.showDistance) || !windowPlacesAreNumbers(*config))
        return false;
    settings = loaded;
    return true;
}

void SettingsFile::store(const Settings& settings, wxFileConfig& config)
{
    config.Write(LENGTH_KEY, wxString(Settings::name(settings.length)));
    config.Write(WORDS_KEY, wxString(Settings::name(settings.words)));
    config.Write(SHOW_DISTANCE_KEY, wxString(settings.showDistance ? "1" : "0"));
    // Not chosen yet: the default follows the interface's language.
    if (!settings.language.empty())
        config.Write(LANGUAGE_KEY, wxString(settings.language));
}

bool SettingsFile::save(const Settings& settings)
{
    current = settings;
    store(settings, *file);
    return write();
}

bool SettingsFile::flush()
{
    return text() == written || write();
}

std::string SettingsFile::text() const
{
    return textOf(*file);
}

std::string SettingsFile::textOf(wxFileConfig& config)
{
    wxMemoryOutputStream out;
    config.Save(out, wxConvUTF8);
    std::string bytes(out.GetLength(), '\0');
    if (!bytes.empty())
        out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}

bool SettingsFile::write()
{
    if (damaged) {
        // The damaged file is the player's: it is kept aside, not overwritten.
        if (data.setAside().empty() && data.exists())
            return false;
        damaged = false;
    }
    const std::string content = text();
    if (!data.write(content))
        return false;
    written = content;
    return true;
}

wxConfigBase* SettingsFile::config()
{
    return file.get();
}

void SettingsFile::fitWindowPlace(const std::string& window, const Area& screen)
{
    const wxString group = wxString::FromUTF8(windowGroup(window).c_str());
    if (screen.width <= 0 || screen.height <= 0) {
        // No screen to measure against: the system places the window.
        file->DeleteGroup(group);
        return;
    }
    // Read as text: the toolkit's own reading asserts on a number at the
    // edge of an int.
    const auto number = [this, &group](const char* key, int& value) {
        return parseInt(file->Read(group + "/" + key, wxString()), value);
    };
    const auto drop = [this, &group](const char* key) { file->DeleteEntry(group + "/" + key, false); };
    int x = 0, y = 0, w = 0, h = 0;
    if (number("x", x) && number("y", y) &&
        (x < screen.left || x - screen.left >= screen.width || y < screen.top || y - screen.top >= screen.height)) {
        drop("x");
        drop("y");
    }
    if (number("w", w) && number("h", h)) {
        file->Write(group + "/w", std::max(1, std::min(w, screen.width)));
        file->Write(group + "/h", std::max(1, std::min(h, screen.height)));
    }
    for (const char* state : {"Maximized", "Iconized"}) {
        int on = 0;
        if (number(state, on) && on != 0 && on != 1)
            drop(state);
    }
    dropFarValues(group, std::max(screen.width, screen.height));
}

// What else the toolkit keeps of a window (the sizes of its frame) is far
// smaller than the screen when it makes sense at all.
void SettingsFile::dropFarValues(const wxString& group, int limit)
{
    const wxString before = file->GetPath();
    file->SetPath(group);
    std::vector<wxString> far;
    wxString key;
    long index = 0;
    for (bool more = file->GetFirstEntry(key, index); more; more = file->GetNextEntry(key, index)) {
        int value = 0;
        if (!parseInt(file->Read(key, wxString()), value) || value < -limit || value > limit)
            far.push_back(key);
    }
    for (const wxString& name : far)
        file->DeleteEntry(name, false);
    file->SetPath(before);
}

bool SettingsFile::guarded(const std::function<void()>& work)
{
    bool caught = false;
    {
        ErrorCatcher catcher;
        work();
        caught = catcher.caught();
    }
    if (caught)
        std::cerr << "rungle: the window's place kept in " << path << " could not be restored" << std::endl;
    return !caught;
}
