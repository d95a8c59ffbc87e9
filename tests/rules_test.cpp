// The rules that need no window.
#include "board/rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "phrase/catalogue.h"
#include "phrase/phrase_controls.h"
#include "setup/read_count.h"
#include "ui/text.h"

namespace {

// Runs each code point through guessFrom() alone, so the accepted ones gather in code point order,
// and each stands at the same place as its capital in guesses.
TEST(Guess, OnlyTheSpanishAlphabetAndDigitsAreAcceptedAndComeOutAsCapitals) {
    std::u32string accepted;
    std::u32string guesses;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (const auto guess = board::guessFrom({&c, 1})) {
            accepted += c;
            guesses += *guess;
        }
    }
    EXPECT_EQ(accepted, U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyzÑñ");
    EXPECT_EQ(guesses, U"0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFGHIJKLMNOPQRSTUVWXYZÑÑ");
    // The last text looks like ñ but is two code points, n and a combining tilde, and is refused
    // as "ab" is.
    for (const auto* text : {U"", U"ab", U"n\u0303"}) EXPECT_FALSE(board::guessFrom(text));
}

TEST(Turn, Captions) {
    EXPECT_EQ(board::turnCaption(1, 1), U"LIBRE");
    EXPECT_EQ(board::turnCaption(1, 0), U"JGR 1");
    EXPECT_EQ(board::turnCaption(2, 1), U"JGR 2");
    EXPECT_EQ(board::turnCaption(10, 10), U"JGR 10");
    EXPECT_FALSE(board::turnCaption(0, 3));
    EXPECT_FALSE(board::turnCaption(11, 11));
}

TEST(Count, IsReadAsADecimalNumberWithHalvesToEven) {
    const std::u32string zeros(400, U'0');
    // clang-format off
    const std::vector<std::pair<std::u32string, std::optional<int>>> cases{
        {U"7", 7}, {U"+7", 7}, {U"-3", -3}, {U" 1\t0 ", 10}, {U"- 3", -3}, {U"5 amigos", 5}, {U"4.", 4},
        {U"", 0}, {U"seis", 0}, {U"-", 0}, {U".", 0}, {U"+-3", 0}, {U"-+3", 0}, {U"٣", 0},
        {U"1e1", 1}, {U"0x8", 0}, {U"010", 10}, {U"2,6", 2}, {U"2.4.9", 2},
        {U"0.5", 0}, {U"1.5", 2}, {U"2.5", 2}, {U"10.50", 10}, {U"10.6", 11}, {U".6", 1}, {U"-1.5", -2},
        {U"1.49", 1}, {U"3.05", 3}, {U"10.5" + zeros + U"1", 11}, {zeros + U"5", 5},
        {U"32767.4", 32767}, {U"-32768.5", -32768},
        {U"32767.5", {}}, {U"-32769", {}}, {U"65540", {}}, {U"4294967300", {}}, {U"1" + zeros, {}}};
    // clang-format on
    for (const auto& [text, count] : cases) EXPECT_EQ(setup::readCount(text), count) << ui::utf8(text);
}

TEST(Catalogue, ChanceFallsOnItsRowWithoutRounding) {
    EXPECT_EQ(phrase::entryAt(0).phrase, U"HAMBURGUESA CON PAPAS");
    // With 25 rows, 0.32 times 25 is 8, but the nearest float to 0.32 lies just below it, at about
    // 7.9999998 rows; a product rounded to float would come out as 8.
    EXPECT_EQ(phrase::entryAt(0.32F).phrase, U"LAPIZ CON BORRADOR");  // A hair below the next row.
    EXPECT_EQ(phrase::entryAt(0.5F).phrase, U"FRIO CON NIEVE");
    EXPECT_EQ(phrase::entryAt(std::nextafter(1.0F, 0.0F)).phrase, U"BARCO Y AVION");
}

TEST(Catalogue, ConsecutiveSeedsDrawEvenlyAndIndependently) {
    constexpr int draws = 25 * 25 * 40;
    std::map<std::pair<const phrase::Entry*, const phrase::Entry*>, int> pairs;
    const phrase::Entry* previous = &phrase::entryAt(phrase::chanceFromSeed(0));
    for (std::uint64_t seed = 1; seed <= draws; ++seed) {
        const phrase::Entry* entry = &phrase::entryAt(phrase::chanceFromSeed(seed));
        ++pairs[{std::exchange(previous, entry), entry}];
    }

    // Pairs that never occur are missing from the map and would add nothing to the sum, so their
    // absence is ruled out first. Each pair is expected 40 times; one seen 52 times adds 144 / 40
    // = 3.6.
    ASSERT_EQ(pairs.size(), 25 * 25);
    double chiSquared = 0;
    for (const auto& [pair, count] : pairs) chiSquared += (count - 40) * (count - 40) / 40.0;
    EXPECT_LT(chiSquared, 760);  // Fair draws give about 624, give or take 36.
}

TEST(Catalogue, QuickDrawsReachEveryPhraseAndEachCanBeGuessed) {
    std::set<std::u32string_view> phrases;
    // With 25 equally likely phrases, the chance that 2000 draws miss one is negligible.
    for (int draw = 0; draw < 2000; ++draw) phrases.insert(phrase::entryAt(phrase::chanceFromClock()).phrase);
    EXPECT_EQ(phrases.size(), 25);
    for (const auto text : phrases) {
        EXPECT_LE(text.size(), state::longestPhrase);
        EXPECT_EQ(text.find_first_not_of(std::u32string{phrase::keyCharacters} + U' '), text.npos);
    }
}

}  // namespace
