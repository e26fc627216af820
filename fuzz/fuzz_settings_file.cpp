// The settings file is the player's to edit, and anything may be in it. It
// is read as the game reads it, in one of the player's locales: the toolkit
// must neither crash nor assert on it, and a file that reads is written back
// (with its settings stored, as a save does) to bytes that read again to the
// same settings and that a second write leaves as they are.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <wx/fileconf.h>
#include <wx/init.h>

#include "FuzzSupport.h"
#include "Settings.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static wxInitializer toolkit;
    if (!toolkit.IsOk())
        std::abort();
    rungle_fuzz::availableLocales();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The file's bytes stay whole; its length picks the locale.
    rungle_fuzz::useLocale(static_cast<std::uint8_t>(size));
    const std::string text(reinterpret_cast<const char*>(data), size);
    Settings settings;
    std::unique_ptr<wxFileConfig> config;
    if (!SettingsFile::parse(text, settings, config))
        return 0;

    SettingsFile::store(settings, *config);
    const std::string written = SettingsFile::textOf(*config);
    Settings again;
    std::unique_ptr<wxFileConfig> reread;
    FUZZ_CHECK(SettingsFile::parse(written, again, reread), "what the game writes reads back");
    FUZZ_CHECK(again == settings, "the settings written are the ones read");
    FUZZ_CHECK(SettingsFile::textOf(*reread) == written, "a second write changes nothing");
    return 0;
}
