// The catalog of texts: every sentence the programs show a person, in one folder.
//
// A text has a key that never changes ("file.open-failed") and its source words in Russian, the
// programs' own language. Quoted data goes in by position, %1 to %9, so that a translation may put
// it where its own word order wants it. A text whose words follow a count has the three forms
// Russian needs (one, few, many: a count ending in 1, in 2 to 4, and the rest); a language with
// fewer forms uses fewer. The texts live in the library's catalog folder, by subject; the core's
// functions that word a result (the Describe* functions of the other headers) build their messages
// from them, and the texts the programs show of their own are declared below.
#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvanta::catalog {

struct Text {
    std::string_view key;
    std::string_view source;  // UTF-8; "\n" breaks the line; %1..%9 for quoted data
};

struct PluralText {
    std::string_view key;
    // The forms for a count ending in 1 (not 11), in 2 to 4 (not 12 to 14), and the rest; %1..%9
    // as in Text, the count itself among them where the words show it.
    std::string_view one;
    std::string_view few;
    std::string_view many;
};

// The languages the programs speak. Russian is the source language; the others are translations of
// it, read from the catalog's translation files compiled into the library.
enum class Language { Russian, Ukrainian, English };

// "ru", "uk", "en".
std::string_view LanguageCode(Language language);
// The language a code names, exactly as LanguageCode spells it; none for anything else.
std::optional<Language> ParseLanguage(std::string_view code);
// The language a locale name asks for ("uk_UA.UTF-8", "en", "ru_RU.CP1251"): Ukrainian for "uk",
// English for "en", Russian for everything else, "C" and "POSIX" included.
Language LanguageOfLocale(std::string_view locale);
// The language of the user's system: on Linux the locale of messages (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, as gettext reads them), on Windows the user's interface language.
Language SystemLanguage();

// The language Say and Words use from now on, for the whole program; Russian until set. A program
// sets it once as it starts, before it starts other threads.
void SetLanguage(Language language);
Language CurrentLanguage();

// The text's words in the current language, placeholders left as they are: the source itself
// when the language is Russian or the translation lacks the text.
std::string_view Words(const Text& text);

// The text with %1..%9 replaced by the arguments in their order. A % not followed by a digit that
// names an argument stays as it is.
std::string Say(const Text& text, std::initializer_list<std::string_view> args = {});
// The form for `count`, with its arguments put in as Say does.
std::string Say(const PluralText& text, long long count, std::initializer_list<std::string_view> args = {});

// Which of the forms a count takes in the source language: 0 one, 1 few, 2 many.
int PluralForm(long long count);

// Every text of the catalog, for the checks that keep it whole (keys unique, placeholders in
// order) and for the translations that follow it.
std::span<const Text* const> AllTexts();
std::span<const PluralText* const> AllPluralTexts();

// The texts the programs show of their own, worded with Say. The transfer error prompt: its
// caption and its label, the same whatever failed.
extern const Text kPromptCaption;
extern const Text kPromptText;
// A clear refused for a default operator password that is not up to 8 digits.
extern const Text kRunBadPassword;
// A file that cannot be read as a BMP picture, in the window's message box and on the command line.
extern const Text kLogoUnreadableBmp;

// The command line's own lines.
extern const Text kCliAnyFileHint;
extern const Text kCliUnencodable;
extern const Text kCliTraceNotCreated;
extern const Text kCliTraceSearching;
extern const Text kCliTraceRegister;
extern const Text kCliNoSerialPorts;
extern const Text kCliConnected;
extern const Text kCliRequestBadBytes;
extern const Text kCliRecordBadBytes;
extern const Text kCliRecordTooLong;
extern const Text kCliIntervalLines;
extern const Text kCliProgressPage;
extern const Text kCliProgressRecords;
extern const Text kCliProgressLeft;
extern const Text kCliPromptAnswered;
extern const Text kCliSearching;
extern const Text kCliInterruptWait;
extern const Text kCliFleetWaiting;
extern const Text kCliFleetAttempt;
extern const Text kCliFleetSummaryHead;
extern const Text kCliFleetWritten;
extern const Text kCliFleetNothingWritten;
extern const Text kCliFleetFailed;
extern const Text kCliFleetNoneFailed;

// The command line's syntax: its help, by part and by command, and the refusals of a mistyped
// command line. Their source is English, as the command line has always given them.
extern const Text kUsageTryHelp;
extern const Text kUsageOutOfRange;
extern const Text kUsageSpeed;
extern const Text kUsageNeedsValue;
extern const Text kUsageGivenTwice;
extern const Text kUsageIntervalValues;
extern const Text kUsageUnknownModel;
extern const Text kUsageOnError;
extern const Text kUsageLang;
extern const Text kUsageSynopsis;
extern const Text kUsageSpeeds;
extern const Text kUsageNumbers;
extern const Text kUsagePorts;
extern const Text kUsagePageNamed;
extern const Text kUsageNoTable;
extern const Text kUsageNoClear;
extern const Text kUsageNotAPage;
extern const Text kUsageIntervalGoods;
extern const Text kUsageRepeats;
extern const Text kUsageOnly;
extern const Text kUsageSeparator;
extern const Text kUsagePages;
extern const Text kUsageNoCommand;
extern const Text kUsageUnknownCommand;
extern const Text kUsageNotTaken;
extern const Text kUsageFleetConnection;
extern const Text kUsageFleetCommand;
extern const Text kHelpHead;
extern const Text kHelpPortPosix;
extern const Text kHelpPortWindows;
extern const Text kHelpPorts;
extern const Text kHelpDetect;
extern const Text kHelpProbe;
extern const Text kHelpFrame;
extern const Text kHelpReadRecord;
extern const Text kHelpWriteRecord;
extern const Text kHelpRead;
extern const Text kHelpWrite;
extern const Text kHelpClear;
extern const Text kHelpLogoWrite;
extern const Text kHelpLogoRead;
extern const Text kHelpReports;
extern const Text kHelpGoodbase;
extern const Text kHelpSales;
extern const Text kHelpBackup;
extern const Text kHelpRestore;
extern const Text kHelpDiff;
extern const Text kHelpFleet;
extern const Text kHelpTail;

}  // namespace orvanta::catalog
