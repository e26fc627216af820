// The language of the words in the window: chosen on the first screen, kept
// in the settings, played from the next start with its own letters typed
// with real keys; and a code of a language whose list is missing refused.

#include <filesystem>

#include <wx/uiaction.h>

#include "BoardTestSupport.h"
#include "CommandIds.h"
#include "GuiTestSupport.h"
#include "LetterKeys.h"
#include "LanguageWordList.h"
#include "Match.h"
#include "PuzzleCode.h"
#include "PuzzleCommands.h"
#include "SettingsFile.h"
#include "WordListLanguage.h"
#include "WordListUtil.h"

namespace {

using namespace std::chrono_literals;

namespace fs = std::filesystem;

class WordLanguageWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir.reset(new WorkDir(fixtureWords()));
        german = writeGermanSources(*dir);
        settingsPath = dir->path() + "/settings.conf";
    }
    void TearDown() override
    {
        destroyFrame(frame);
        ModalInterceptor::instance().reset();
        // The next test's window plays the shipped list again.
        WordListLanguage::prepare(Settings(), {"en"}, sources());
        dir.reset();
    }

    WordListLanguage::Sources sources() const
    {
        const LanguageSources given = german;
        return [given](const std::string& code) { return code == "de" ? given : LanguageSources(); };
    }

    // A start of the game as the program makes it: the settings read, the
    // list of their language prepared, the window made on it.
    void start(const std::vector<std::string>& available)
    {
        settings.reset(new SettingsFile(wxString::FromUTF8(settingsPath.c_str())));
        WordListLanguage::prepare(settings->settings(), available, sources());
        frame = makeFrame();
        frame->useSettings(settings.get());
        frame->Show(true);
        pumpFor(100ms);
    }
    void restart(const std::vector<std::string>& available)
    {
        destroyFrame(frame);
        settings.reset();
        start(available);
    }

    // As GTK does when the player presses a toggle button.
    static void press(wxToggleButton* button)
    {
        button->SetValue(!button->GetValue());
        wxCommandEvent event(wxEVT_TOGGLEBUTTON, button->GetId());
        event.SetEventObject(button);
        event.SetInt(button->GetValue());
        button->ProcessWindowEvent(event);
    }

    // Types the word into the next-word field with real keys and presses
    // Return; false when this X server takes no simulated keys.
    bool typeAndReturn(const wxString& word)
    {
        wxTextCtrl* entry = Peer::nextWordEntry(*frame);
        if (!simulatedKeysArrive(frame, entry))
            return false;
        entry->ChangeValue(wxEmptyString);
        // Before the simulator opens its connection, which reads the keys.
        for (wxUniChar letter : word)
            if (!keyForLetter(static_cast<unsigned long>(letter.GetValue())))
                return false;
        wxUIActionSimulator simulator;
        // Letter by letter: Text() takes bytes, not letters.
        for (wxUniChar letter : word) {
            simulator.Char(static_cast<int>(letter.GetValue()));
            pumpFor(30ms);
        }
        pumpFor(150ms);
        simulator.Char(WXK_RETURN);
        pumpFor(150ms);
        return true;
    }

    bool openCode(const std::string& code)
    {
        const bool opened = frame->puzzleCommands().openPuzzle(WordListUtil::toWxString(code));
        pumpFor(50ms);
        return opened;
    }

    std::unique_ptr<WorkDir> dir;
    LanguageSources german;
    std::string settingsPath;
    std::unique_ptr<SettingsFile> settings;
    RungleFrame* frame = nullptr;
};

const std::string TUER = "t\xC3\xBCr";

TEST_F(WordLanguageWindowTest, DeutschChosenIsPlayedFromTheNextStartWithItsOwnLetters)
{
    start({"en", "de"});
    ChoiceButtons* languages = Peer::languageChoice(*frame);
    ASSERT_NE(languages, nullptr) << "two languages installed: the first screen offers them";
    ASSERT_EQ(languages->count(), 2);
    EXPECT_EQ(languages->button(0)->GetLabel(), "English");
    EXPECT_EQ(languages->button(1)->GetLabel(), "Deutsch");
    EXPECT_TRUE(languages->button(0)->GetValue());
    EXPECT_NE(Peer::menuBar(*frame)->FindItem(ID_LANGUAGE_FIRST + 1), nullptr) << "and so does the Game menu";
    press(languages->button(1));
    pumpFor(50ms);
    EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LANGUAGE_FIRST + 1));
    EXPECT_EQ(SettingsFile(wxString::FromUTF8(settingsPath.c_str())).settings().language, "de");

    const bool englishMeanings = Peer::gamePanel(*frame)->meaningView() != nullptr;
    restart({"en", "de"});
    EXPECT_TRUE(Peer::languageChoice(*frame)->button(1)->GetValue()) << "the choice is remembered";
    // WordNet's senses are English: a German word would get an English one's.
    EXPECT_EQ(Peer::gamePanel(*frame)->meaningView(), nullptr) << "English meanings shown: " << englishMeanings;
    EXPECT_TRUE(Peer::menuBar(*frame)->IsChecked(ID_LANGUAGE_FIRST + 1));
    // A pair dealt by the generator on the German list.
    frame->ProcessCommand(ID_NEW_GAME);
    ASSERT_TRUE(pumpUntil([this] { return Peer::game(*frame).isPlaying(); }, 20s));
    const Dictionary german{"bor", "tor", TUER, TUER + "e"};
    EXPECT_EQ(german.count(WordListUtil::toString(Peer::startWord(*frame))), 1u) << Peer::startWord(*frame);
    EXPECT_EQ(german.count(WordListUtil::toString(Peer::endWord(*frame))), 1u) << Peer::endWord(*frame);

    // "tür" typed as the list spells it, then as "tuer".
    for (const wxString& typed : {WordListUtil::toWxString(TUER), wxString("tuer")}) {
        SCOPED_TRACE(typed.utf8_string());
        frame->stopBackgroundWork();
        ASSERT_TRUE(openCode(PuzzleCode::encode("tor", TUER + "e", "de")));
        if (!typeAndReturn(typed))
            GTEST_SKIP() << "the simulated keys did not reach the window";
        EXPECT_EQ(Peer::chain(*frame), wxString::FromUTF8("tor t\xC3\xBCr "))
            << "typed: " << Peer::nextWordEntry(*frame)->GetValue().utf8_string()
            << " reason: " << Peer::field(*frame)->reasonText().utf8_string();
    }
}

TEST_F(WordLanguageWindowTest, OneLanguageInstalledOffersNoChoice)
{
    start({"en"});
    EXPECT_EQ(Peer::languageChoice(*frame), nullptr);
    EXPECT_EQ(Peer::menuBar(*frame)->FindItem(ID_LANGUAGE_FIRST), nullptr);
}

TEST_F(WordLanguageWindowTest, ACodeOfAFrenchPuzzleWithoutTheFrenchListIsRefusedWithItsReason)
{
    start({"en", "de"});
    ModalInterceptor::instance().reset();
    EXPECT_FALSE(openCode(PuzzleCode::encode("\xC3\xA9t\xC3\xA9", "\xC3\xA9tat", "fr")));
    const std::vector<InterceptedDialog> boxes = ModalInterceptor::instance().messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message,
              "This puzzle is in French, whose word list is not installed (Debian's wfrench package).");
    EXPECT_TRUE(Peer::firstScreen(*frame)->IsShown()) << "nothing else has changed";
}

} // namespace
