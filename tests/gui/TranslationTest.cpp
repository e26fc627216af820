// The window in the player's language: German from the built catalog, and
// exactly the game's own English under the C locale.

#include <cstdlib>

#include "GuiTestSupport.h"
#include "Translations.h"

namespace {

class TranslationTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        if (frame)
            destroyFrame(frame);
        // Later tests read the texts as written.
        wxTranslations::Set(nullptr);
        ModalInterceptor::instance().reset();
    }

    void open(wxLanguage language)
    {
        Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", language);
        dir.reset(new WorkDir(fixtureWords()));
        frame = makeFrame();
    }

    // The path calculator's answer to a word that is not in the list.
    wxString refusal()
    {
        ModalInterceptor::instance().reset();
        frame->ProcessCommand(ID_PATH_CALCULATOR);
        Peer::textBoxStartWord(*frame)->SetValue("qzx");
        Peer::textBoxEndWord(*frame)->SetValue("cold");
        frame->findPath();
        const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
        return boxes.empty() ? wxString() : boxes[0].message;
    }

    RungleFrame* frame = nullptr;
    std::unique_ptr<WorkDir> dir;
};

TEST_F(TranslationTest, GermanMenusMessagesAndPlurals)
{
    open(wxLANGUAGE_GERMAN);
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), "&Datei");
    EXPECT_EQ(bar->GetMenuLabel(2), "&Spiel");
    EXPECT_EQ(bar->GetMenu(0)->FindItemByPosition(0)->GetItemLabel(), "&Neues Spiel\tCtrl+N");
    EXPECT_EQ(refusal(), wxString::FromUTF8("Dein Startwort „qzx“ steht nicht im Wörterbuch."));
    EXPECT_EQ(Peer::winMessage(1, 1), wxString::FromUTF8("Glückwunsch! Du hast es in 1 Schritt geschafft.\n"
                                                         "Der kürzeste mögliche Pfad hat 1 Schritt."));
    EXPECT_EQ(Peer::winMessage(5, 3), wxString::FromUTF8("Glückwunsch! Du hast es in 5 Schritten geschafft.\n"
                                                         "Der kürzeste mögliche Pfad hat 3 Schritte."));
}

TEST_F(TranslationTest, GermanStartUpErrorSaysWhichFileAndWhy)
{
    Translations::setUp(RUNGLE_BUILD_BIN_DIR, "/nonexistent", wxLANGUAGE_GERMAN);
    dir.reset(new WorkDir({}));
    dir->removeFile("word_list.txt");
    ModalInterceptor::instance().reset();
    RungleFrame* failed = makeFrame();
    ASSERT_EQ(ModalInterceptor::instance().dialogs().size(), 1u);
    const wxString expected = wxString::FromUTF8(
        "Beim Laden der Wörterbuchdatei ist ein Problem aufgetreten. Das Programm wird beendet.\n\n"
        "Die Wortliste ") + dir->path() + "/word_list.txt existiert nicht.";
    EXPECT_EQ(ModalInterceptor::instance().dialogs()[0].message, expected);
    // The window closes itself; the toolkit deletes it once idle.
    failed->Show(true);
    pumpFor(std::chrono::milliseconds(50));
    EXPECT_TRUE(wxTopLevelWindows.IsEmpty());
}

// The player's list of languages is followed to the first that has a
// catalog, a regional language falling back to its base language.
TEST_F(TranslationTest, TheFirstOfThePlayersLanguagesWithACatalogIsShown)
{
    struct Case {
        const char* languages;
        const char* fileMenu;
    };
    const Case cases[] = {
        {"fr", "&Fichier"},
        {"xx:de", "&Datei"},
        {"de_AT", "&Datei"},
        {"xx_YY:fr_CA:de", "&Fichier"},
        {"xx", "&File"},
    };
    unsetenv("LC_ALL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.languages);
        setenv("LANGUAGE", c.languages, 1);
        open(wxLANGUAGE_DEFAULT);
        EXPECT_EQ(frame->GetMenuBar()->GetMenuLabel(0), c.fileMenu);
        destroyFrame(frame);
        wxTranslations::Set(nullptr);
    }
    unsetenv("LANGUAGE");
}

TEST_F(TranslationTest, TheCLocaleShowsTheGamesOwnEnglish)
{
    setenv("LANGUAGE", "", 1);
    setenv("LC_ALL", "C", 1);
    open(wxLANGUAGE_DEFAULT);
    wxMenuBar* bar = frame->GetMenuBar();
    EXPECT_EQ(bar->GetMenuLabel(0), "&File");
    EXPECT_EQ(refusal(), "Your starting word, \"qzx\", is not in the dictionary.");
    // English says "steps" for any count, as the game always has.
    EXPECT_EQ(Peer::winMessage(1, 1),
              "Congratulations! You found a match in 1 steps.\nThe shortest possible path has 1 steps.");
    unsetenv("LC_ALL");
}

} // namespace
