// The compiled question bank: counts, instructions, layouts, notation, keys,
// the characters of code page 932, in which the captions are held, and line
// widths.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "job/question_bank.h"

namespace {

using job::BankEntry;

// Locates one bank entry: the two arguments it was fetched with from job::sub_bank, its 1-based
// position in that sub-bank, and a pointer to the element met while iterating; where() renders
// this as "(1, 3) entry 21" for traces and failure messages.
struct Item {
  int q, k, entry;
  const BankEntry* e;
  std::string where() const {
    return "(" + std::to_string(q) + ", " + std::to_string(k) + ") entry " + std::to_string(entry);
  }
};

// Walks q from 1 to 5 and k from 1 to 4 and numbers each sub-bank's entries from 1, so position 21
// of (1, 3) is its last; CountsAndDrawSizes expects 571 items in all.
std::vector<Item> AllItems() {
  std::vector<Item> out;
  for (int q = 1; q <= 5; ++q)
    for (int k = 1; k <= 4; ++k) {
      int i = 0;
      for (const BankEntry& e : job::sub_bank(q, k)) out.push_back({q, k, ++i, &e});
    }
  return out;
}

// substr clamps to the length of s, so a prefix longer than s compares unequal instead of
// throwing.
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }
// The size check comes first because s.size() - p.size() would wrap round for a suffix longer than
// s.
bool EndsWith(std::string_view s, std::string_view p) {
  return s.size() >= p.size() && s.substr(s.size() - p.size()) == p;
}

// UTF-8 to code points; a malformed sequence gives U+FFFD.
std::u32string Decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3 and 11110xxx is
    // 4; a continuation byte or 0xF8 and above gives 0. For example, 0xE3 >> 4 is 14, so three
    // bytes.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad lead byte, or a sequence cut off by the end of the string, yields one U+FFFD and moves
    // on by a single byte, so decoding carries on at the next byte.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out += U'\uFFFD';
      ++i;
      continue;
    }
    // 0x7F >> len keeps the payload bits of the lead byte: 0x0F for a three-byte lead.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    // Each following byte adds its low six bits. "あ" is E3 81 82: 0x3, then (0x3 << 6) | 0x01 =
    // 0xC1, then (0xC1 << 6) | 0x02 = 0x3042.
    for (int j = 1; j < len; ++j) cp = (cp << 6) | (static_cast<unsigned char>(s[i + j]) & 0x3F);
    out += cp;
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// What code page 932 holds of the characters a quiz needs.  JIS X 0208's
// kanji are taken as the CJK Unified block, a slight over-approximation.
bool InCodePage932(char32_t c) {
  // The ranges cover printable ASCII, hiragana, the kana voicing marks, katakana, the middle dot
  // and long mark, the CJK block, the full-width ASCII forms, the ideographic space and
  // 0x3001–0x3015; tabs, other controls and U+FFFD all fail.
  return (c >= 0x20 && c <= 0x7E) || (c >= 0x3041 && c <= 0x3093) || (c >= 0x309B && c <= 0x309E) ||
         (c >= 0x30A1 && c <= 0x30F6) || c == U'・' || c == U'ー' || (c >= 0x4E00 && c <= 0x9FFF) ||
         (c >= 0xFF01 && c <= 0xFF5E) || c == 0x3000 || (c >= 0x3001 && c <= 0x3015);
}

// Columns of a line in T1: full-width characters take two.
int Columns(std::string_view s) {
  int n = 0;
  // The width goes by code point: 36 kana come to 72 columns, the most CodePage932AndWidth allows.
  for (char32_t c : Decode(s)) n += c < 0x80 ? 1 : 2;
  return n;
}

// Gives true for an empty string, so an empty line counts as ASCII.
bool Ascii(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string Trim(std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// "1, a    2, b ..." from the first number to the last: the choices, or
// empty when the line is not written so.
std::vector<std::string> NumberedChoices(std::string_view line, int first, int last) {
  std::vector<std::string> out;
  std::size_t at = 0;
  for (int n = first; n <= last; ++n) {
    const std::string mark = std::to_string(n) + ", ";
    if (n == first) {
      // The first number must open the line; its text starts just after the mark.
      if (!StartsWith(line, mark)) return {};
      at = mark.size();
      continue;
    }
    // On "1, has been   2, will be" the search finds "  2, " starting at the second of the three
    // blanks, so the choice is "has been " and Trim makes it "has been".
    const std::size_t next = line.find("  " + mark, at);  // a run of blanks before the number
    if (next == std::string_view::npos) return {};
    out.push_back(Trim(line.substr(at, next - at)));
    // Skips the two blanks and the mark, so the next choice starts at its first letter.
    at = next + 2 + mark.size();
  }
  // The last choice runs to the end of the line, padding trimmed.
  out.push_back(Trim(line.substr(at)));
  // An empty choice, or one whose text starts with a blank, means the line does not follow the
  // pattern.
  for (const auto& c : out)
    if (c.empty() || c.front() == ' ') return {};
  return out;
}

// "１　通路　　　２　会議　　　３　危機　　　４　炎"
std::vector<std::string> MeaningChoices(std::string_view line) {
  // Each mark is a full-width digit followed by one ideographic space, and choices are separated
  // by exactly three ideographic spaces before the next digit.
  static const char* kDigits[] = {"１", "２", "３", "４"};
  std::vector<std::string> out;
  const std::string gap = "　　　";
  std::string_view rest = line;
  for (int n = 0; n < 4; ++n) {
    const std::string mark = std::string(kDigits[n]) + "　";
    if (!StartsWith(rest, mark)) return {};
    rest.remove_prefix(mark.size());
    // The last choice takes the rest of the line; the others end where the gap before the next
    // digit begins.
    std::size_t end = n < 3 ? rest.find(gap + kDigits[n + 1]) : rest.size();
    // end == 0 would be an empty choice, which rejects the line.
    if (end == std::string_view::npos || end == 0) return {};
    out.emplace_back(rest.substr(0, end));
    rest.remove_prefix(n < 3 ? end + gap.size() : end);
  }
  return out;
}

enum class LineKind { Empty, Choices, Meanings, Split12, Split34, Indented, English, Japanese };

// The order of the checks matters. A full "1, … 4, …" line also parses as 1 to 2, with "will be
// 3, was    4, is" as its second choice, so Choices has to be tried before Split12.
LineKind KindOf(std::string_view s) {
  if (s.empty()) return LineKind::Empty;
  if (!MeaningChoices(s).empty()) return LineKind::Meanings;
  if (!NumberedChoices(s, 1, 4).empty()) return LineKind::Choices;
  if (!NumberedChoices(s, 1, 2).empty()) return LineKind::Split12;
  if (!NumberedChoices(s, 3, 4).empty()) return LineKind::Split34;
  // Indented lines are instruction continuations that begin with two blanks; anything left over is
  // split by whether it is all ASCII.
  if (StartsWith(s, "  ")) return LineKind::Indented;
  return Ascii(s) ? LineKind::English : LineKind::Japanese;
}

std::string LayoutOf(const BankEntry& e) {
  using K = LineKind;
  const K a = KindOf(e.lines[1]), b = KindOf(e.lines[2]), c = KindOf(e.lines[3]);
  auto is = [&](K x, K y, K z) { return a == x && b == y && c == z; };
  if (is(K::English, K::Choices, K::Empty)) return "sentence, choices";
  if (is(K::English, K::Split12, K::Split34)) return "sentence, split choices";
  if (is(K::English, K::Japanese, K::Choices)) return "sentence, gloss, choices";
  if (is(K::Japanese, K::English, K::Choices)) return "Japanese, English, choices";
  if (is(K::English, K::English, K::Choices)) return "long text";
  // Both choice notations count as "choices only": the numbered ASCII one and the full-width one
  // used by the word-meaning entries.
  if (is(K::Choices, K::Empty, K::Empty) || is(K::Meanings, K::Empty, K::Empty)) return "choices only";
  if (is(K::Split12, K::Split34, K::Empty)) return "split choices only";
  if (is(K::Indented, K::Choices, K::Empty)) return "two-line instruction";
  if (is(K::Indented, K::Split12, K::Split34)) return "two-line instruction, split choices";
  // Layouts fails on any entry that comes out "unknown".
  return "unknown";
}

// The four choices of an entry, wherever its layout puts them.
std::vector<std::string> ChoicesOf(const BankEntry& e) {
  for (int l = 1; l < 4; ++l) {
    const auto& s = e.lines[static_cast<std::size_t>(l)];
    if (auto m = MeaningChoices(s); !m.empty()) return m;
    if (auto c = NumberedChoices(s, 1, 4); !c.empty()) return c;
    // l < 3 keeps l + 1 within the four lines; a 1-to-2 line must be followed directly by a 3-to-4
    // line, or the entry has no choices.
    if (auto c = NumberedChoices(s, 1, 2); !c.empty() && l < 3) {
      auto d = NumberedChoices(e.lines[static_cast<std::size_t>(l + 1)], 3, 4);
      if (d.empty()) return {};
      c.insert(c.end(), d.begin(), d.end());
      return c;
    }
  }
  return {};
}

std::string Bracket(int q) {
  static const char* kBrackets[] = {"＜１＞", "＜２＞", "＜３＞", "＜４＞", "＜５＞"};
  // q must run from 1 to 5, matching AllItems.
  return kBrackets[q - 1];
}

// The instruction's kind: the exact text, or a pattern for instructions that
// name a word or letters.
std::string InstructionKind(const Item& it) {
  const std::string b = Bracket(it.q);
  std::string_view l1 = it.e->lines[0];
  if (!StartsWith(l1, b)) return "no bracket";
  std::string_view rest = l1.substr(b.size());
  auto named = [&](std::string_view lead, std::string_view tail, std::string_view name) -> std::string {
    // The size check demands a non-empty word between lead and tail.
    if (StartsWith(rest, lead) && EndsWith(rest, tail) && rest.size() > lead.size() + tail.size()) {
      std::string_view word = rest.substr(lead.size(), rest.size() - lead.size() - tail.size());
      if (Ascii(word) && word.find(' ') == std::string_view::npos) return std::string(name);
    }
    return {};
  };
  // The patterns are tried in order, and the first one that matches decides the kind.
  for (auto [lead, tail, name] : {
           std::tuple{" ", " の意味を選べ。", "word meaning"},
           std::tuple{"次のうち、", " の部分の発音が他の３つの場合と異なるものを選べ。", "letters"},
           std::tuple{" ", " の反意語を選べ。", "antonym"},
           std::tuple{" ", " の意味として最も適当なものを次の中から選べ。", "English meaning"},
           std::tuple{"次のうち、第１アクセントのある母音の発音が ( ", " ) の", "vowel of a word"},
       }) {
    if (auto k = named(lead, tail, name); !k.empty()) return k;
  }
  // Any other instruction is returned word for word, which is the form the keys of the early map
  // below are written in.
  return std::string(rest);
}

TEST(QuestionBank, CountsAndDrawSizes) {
  const int counts[5][4] = {{20, 20, 21, 30}, {30, 30, 30, 30}, {30, 30, 30, 30}, {30, 30, 30, 30}, {30, 30, 30, 30}};
  std::size_t total = 0;
  for (int q = 1; q <= 5; ++q)
    for (int k = 1; k <= 4; ++k) {
      const auto n = static_cast<std::size_t>(counts[q - 1][k - 1]);
      EXPECT_EQ(job::sub_bank(q, k).size(), n) << q << "," << k;
      // The draw size is ten times the entry count, except that (1, 3) expects 209 rather than
      // 210.
      EXPECT_EQ(job::sub_bank_draw_size(q, k), q == 1 && k == 3 ? 209.0f : static_cast<float>(10 * n));
      total += job::sub_bank(q, k).size();
    }
  // 20 + 20 + 21 + 30 for question 1 plus 16 sub-banks of 30 gives 571.
  EXPECT_EQ(total, 571u);
  // Indices outside 1–5 and 1–4 give empty sub-banks.
  EXPECT_TRUE(job::sub_bank(0, 1).empty());
  EXPECT_TRUE(job::sub_bank(1, 5).empty());
}

TEST(QuestionBank, QuotedEntries) {
  struct Case {
    int q, k, entry;
    std::array<const char*, 4> lines;
  } cases[] = {
      {1, 1, 1, {"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。", "My sister (  ) ill since last Sunday.",
                 "1, has been   2, will be   3, was    4, is", ""}},
      {1, 1, 16, {"＜１＞ aisle の意味を選べ。", "１　通路　　　２　会議　　　３　危機　　　４　炎", "", ""}},
      {1, 3, 21, {"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
                  "He enjoyed reading the magazine he (  ) the day before.",
                  "1, bought             2, has bought    ", "3, had bought         4, had been bought"}},
      {4, 1, 1, {"＜４＞空所を補うのに最も適切なものを選べ。", "ここから駅までどれくらい距離がありますか。",
                 "How (  ) is it from here to the station ?", "1, far    2, near    3, distance    4, long"}},
      {4, 1, 6, {"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と", "      異なるものを選べ。",
                 "1, determine    2, excellent    3, relative    4, evidence", ""}},
      {5, 2, 5, {"＜５＞空所を埋めるとき、* の箇所に入るものを選べ。", "目的を遂げることは難しいとわかった。",
                 "I (  )( * )(  ) to (  ) my purpose.", "1, difficult    2, it    3, achieve    4, found"}},
  };
  for (const auto& c : cases) {
    // Positions are 1-based, so entry 16 is index 15.
    const BankEntry& e = job::sub_bank(c.q, c.k)[static_cast<std::size_t>(c.entry - 1)];
    for (std::size_t l = 0; l < 4; ++l) EXPECT_EQ(e.lines[l], c.lines[l]) << c.q << c.k << c.entry << " line " << l + 1;
  }
}

TEST(QuestionBank, InstructionsByQuestionNumberAndPlace) {
  // Entries 1-15: kinds and their counts per question number.
  const std::map<int, std::map<std::string, int>> early = {
      {1, {{"次の英文の（　）に入れるのに最も適当なものを選べ。", 60}}},
      {2,
       {{"次の英文の（　）に入れるのに最も適当なものを選べ。", 10},
        {"次の英文の（　）に入る最も適切なものを選べ。", 16},
        {"次の英文の（　）内の語とは語法的に置き換えられないものを選べ。", 10},
        {"次の英文の（　）内に入れるのに不適切なものを選べ。", 5},
        {"（　）内の語と、最も強い強勢の発音が同じものを選べ。", 4},
        {"次のうち、他の３つと全く異質の意味をもつ単語を選べ。", 3},
        {"次のうち、他の３つと全く異質の意味を持つ単語を選べ。", 2},
        {"次の英文の（　）内の語句の意味に最も近いものを選べ。", 10}}},
      {3,
       {{"letters", 35},
        {"次の語の組み合わせのうち、２語の発音が全く同じものを", 2},
        {"次の英文の（　）内の語句の意味に最も近いものを選べ。", 9},
        {"( )内の語を並べ換えて英訳するには１語足りない。それはどれか。", 4},
        {"空所を埋めるとき、* の箇所に入るものを選べ。", 2},
        {"次の英文の（　）内に入る最も適切なものを選べ。", 2},
        {"次の英文の（　）に入る最も適切なものを選べ。", 6}}},
      {4,
       {{"空所を補うのに最も適切なものを選べ。", 16},
        {"次のうち、第１アクセントの位置が他の３つの場合と異なる", 5},
        {"次のうち、第１アクセントのある母音の発音が他の３つの場合と", 15},
        {"次のうち、他の３つと性質を異にする語を選べ。", 8},
        {"antonym", 4},
        {"English meaning", 12}}},
      {5,
       {{"空所を補うのに最も適切なものを選べ。", 13},
        {"空所を埋めるとき、* の箇所に入るものを選べ。", 3},
        {"vowel of a word", 12},
        {"次のうち、Spelling が間違っているものを選べ。", 12},
        {"次のうち、Spelling が正しいものを選べ。", 8},
        {" 次の説明に相当するものを選べ。", 12}}},
  };
  std::map<int, std::map<std::string, int>> seen;
  std::map<int, int> fill_late;
  std::set<std::string> meaning_words;
  for (const Item& it : AllItems()) {
    SCOPED_TRACE(it.where());
    const std::string kind = InstructionKind(it);
    // Entries 1 to 15 of each of the four sub-banks give 60 per question number, which is what
    // each row of early adds up to: for question 2, 10 + 16 + 10 + 5 + 4 + 3 + 2 + 10.
    if (it.entry <= 15) {
      ++seen[it.q][kind];
    } else if (it.entry <= 20) {
      EXPECT_EQ(kind, "word meaning") << it.e->lines[0];
      EXPECT_EQ(LayoutOf(*it.e), "choices only");
      EXPECT_FALSE(MeaningChoices(it.e->lines[1]).empty());
      const std::string_view l1 = it.e->lines[0];
      // Cuts the word out between the bracket plus one blank and " の意味".
      const std::string word(l1.substr(Bracket(it.q).size() + 1, l1.find(" の意味") - Bracket(it.q).size() - 1));
      EXPECT_TRUE(meaning_words.insert(word).second) << "word asked twice: " << word;
    } else {
      EXPECT_EQ(it.e->lines[0], Bracket(it.q) + "次の英文の（　）に入る最も適切なものを選べ。");
      ++fill_late[it.q];
    }
  }
  // 5 entries (16 to 20) × 4 sub-banks × 5 question numbers = 100 distinct words.
  EXPECT_EQ(meaning_words.size(), 100u);
  for (int q = 1; q <= 5; ++q) {
    EXPECT_EQ(seen[q], early.at(q)) << "question number " << q;
    // Entries past 20: question 1 has 0 + 0 + 1 + 10 = 11; the others have 10 in each of four
    // sub-banks, 40.
    EXPECT_EQ(fill_late[q], q == 1 ? 11 : 40);
  }
}

TEST(QuestionBank, Layouts) {
  // The counts add up to 571, so every entry has exactly one of the named layouts.
  const std::map<std::string, int> expected = {
      {"sentence, choices", 173},   {"sentence, split choices", 55}, {"sentence, gloss, choices", 80},
      {"Japanese, English, choices", 24}, {"long text", 21},         {"choices only", 177},
      {"split choices only", 7},    {"two-line instruction", 27},    {"two-line instruction, split choices", 7},
  };
  std::map<std::string, int> seen;
  for (const Item& it : AllItems()) {
    const std::string layout = LayoutOf(*it.e);
    EXPECT_NE(layout, "unknown") << it.where();
    ++seen[layout];
    // Two-line instructions are exactly the ones whose first line runs on.
    const bool runs_on = EndsWith(it.e->lines[0], "と") || EndsWith(it.e->lines[0], "を") ||
                         EndsWith(it.e->lines[0], "異なる") || EndsWith(it.e->lines[0], " の");
    EXPECT_EQ(runs_on, StartsWith(layout, "two-line")) << it.where();
  }
  EXPECT_EQ(seen, expected);
}

TEST(QuestionBank, Notation) {
  for (const Item& it : AllItems()) {
    SCOPED_TRACE(it.where());
    const BankEntry& e = *it.e;
    const std::string kind = InstructionKind(it);
    int blanks = 0, stars = 0;
    for (std::size_t l = 1; l < 4; ++l) {
      const std::string_view s = e.lines[l];
      const LineKind lk = KindOf(s);
      // Trailing blanks only pad the first of two split choice lines or the
      // second; elsewhere none.
      if (!s.empty() && s.back() == ' ') {
        EXPECT_TRUE(lk == LineKind::Split12 || lk == LineKind::Split34) << s;
      }
      // Parentheses: a blank "(  )", the "*" blank "( * )", or "( phrase )".
      for (std::size_t at = s.find('('); at != std::string_view::npos; at = s.find('(', at + 1)) {
        const std::size_t close = s.find(')', at);
        // An unclosed parenthesis ends this test at once, since the substr below needs a close.
        ASSERT_NE(close, std::string_view::npos) << s;
        const std::string_view p = s.substr(at, close - at + 1);
        if (p == "(  )") {
          ++blanks;
        } else if (p == "( * )") {
          ++stars;
        } else {
          // A phrase needs exactly one blank just inside each parenthesis: "( machine )" passes,
          // while "(machine)" and "(  x )" fail.
          EXPECT_TRUE(p.size() >= 5 && p[1] == ' ' && p[2] != ' ' && p[p.size() - 2] == ' ' &&
                      p[p.size() - 3] != ' ')
              << "odd parentheses: " << p;
        }
      }
      EXPECT_EQ(s.find("（"), std::string_view::npos) << "full-width parenthesis in the item: " << s;
    }
    // The second of two split lines puts "4, " under "2, ".
    for (std::size_t l = 1; l + 1 < 4; ++l)
      if (KindOf(e.lines[l]) == LineKind::Split12) {
        // Positions are taken in code points, so the 4 in the second line sits in the same column
        // as the 2 above it.
        EXPECT_EQ(Decode(e.lines[l]).find(U"2, "), Decode(e.lines[l + 1]).find(U"4, "));
      }
    // Fill-in items are recognised by fragments of their instruction text, and each must have at
    // least one blank.
    const bool fill = kind.find("に入れるのに最も適当") != std::string::npos ||
                      kind.find("に入る最も適切") != std::string::npos ||
                      kind.find("内に入る最も適切") != std::string::npos ||
                      kind.find("内に入れるのに不適切") != std::string::npos || kind.find("空所を補う") != std::string::npos;
    const bool star = kind.find("* の箇所") != std::string::npos;
    if (fill) {
      EXPECT_GE(blanks, 1) << "a fill-in item without \"(  )\"";
    }
    // A star item has one "( * )" and three "(  )", the four slots StarFits fills with the four
    // choices.
    if (star) {
      EXPECT_EQ(stars, 1);
      EXPECT_EQ(blanks, 3);
    } else {
      EXPECT_EQ(stars, 0);
    }
    // Instructions that point at words in ( ), other than the rearranging kind, need a "( " phrase
    // that is not the star.
    if (kind.find("内の語") != std::string::npos && kind.find("並べ換え") == std::string::npos) {
      bool phrase = false;
      for (std::size_t l = 1; l < 4; ++l)
        phrase |= e.lines[l].find("( ") != std::string_view::npos && e.lines[l].find("( * )") == std::string_view::npos;
      EXPECT_TRUE(phrase) << "the instruction refers to a phrase in ( ) that is not there";
    }
  }
}

// Lower-case words of a sentence, punctuation dropped.
std::vector<std::string> WordList(std::string_view s) {
  std::vector<std::string> out;
  std::string w;
  for (char c : std::string(s) + " ") {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'') {
      w += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!w.empty()) {
      out.push_back(w);
      w.clear();
    }
  }
  return out;
}

// A multiset keeps repeated words, so counts can be compared.
std::multiset<std::string> Words(std::string_view s) {
  const auto list = WordList(s);
  return {list.begin(), list.end()};
}

// A "*" item's choices fill its three "(  )" and its "( * )" to give the key
// sentence, with the right choice in "( * )".
bool StarFits(const BankEntry& e, const std::vector<std::string>& choices, int k) {
  std::string line;
  for (std::size_t l = 1; l < 4; ++l)
    if (e.lines[l].find("( * )") != std::string_view::npos) line = e.lines[l];
  // next_permutation starts from the sorted order and visits all 24 orderings of the four choices.
  std::vector<int> order = {0, 1, 2, 3};
  do {
    std::string s = line;
    std::size_t pick = 0;
    bool star_right = false;
    for (std::size_t at = s.find('('); at != std::string::npos; at = s.find('(', at)) {
      const std::size_t close = s.find(')', at);
      const bool is_star = s.compare(at, close - at + 1, "( * )") == 0;
      // The parentheses are filled left to right in the current order, one choice per parenthesis.
      const int c = order[pick++];
      if (is_star) star_right = c == k - 1;
      std::string fill = choices[static_cast<std::size_t>(c)];
      // Adjacent blanks are separate words.
      if (close + 1 < s.size() && s[close + 1] == '(') fill += ' ';
      s.replace(at, close - at + 1, fill);
      // The search goes on after the text just inserted, so a parenthesis inside a choice is never
      // taken for a slot.
      at += fill.size();
    }
    // Comparing word lists ignores case and punctuation; the permutation counts only if the right
    // choice sits in "( * )".
    if (star_right && WordList(s) == WordList(e.key)) return true;
  } while (std::next_permutation(order.begin(), order.end()));
  return false;
}

TEST(QuestionBank, UniqueEntriesDistinctChoicesAndTheRightKey) {
  std::set<std::array<std::string_view, 4>> entries;
  for (const Item& it : AllItems()) {
    SCOPED_TRACE(it.where());
    const BankEntry& e = *it.e;
    // The four lines are compared by content, so two identical entries anywhere in the bank clash.
    EXPECT_TRUE(entries.insert(e.lines).second) << "entry repeated";
    const auto choices = ChoicesOf(e);
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(std::set<std::string>(choices.begin(), choices.end()).size(), 4u) << "choices repeat";
    // The right choice's number is the sub-bank number: in sub-bank k, choice k is the answer.
    const std::string& right = choices[static_cast<std::size_t>(it.k - 1)];
    const std::string kind = InstructionKind(it);
    if (kind.find("* の箇所") != std::string::npos) {
      EXPECT_TRUE(StarFits(e, choices, it.k)) << "the choices do not make the key: " << e.key;
    } else if (kind.find("並べ換え") != std::string::npos) {
      // The words in ( ) and the right choice make the key sentence; no other
      // choice is in the key.
      std::string_view words;
      for (std::size_t l = 1; l < 4; ++l)
        if (StartsWith(e.lines[l], "( ")) words = e.lines[l];
      // The words given in ( ) plus the right choice must make exactly the key's words, repeats
      // included.
      auto given = Words(words);
      given.insert(right);
      EXPECT_EQ(given, Words(e.key)) << e.key;
      for (const auto& c : choices)
        if (c != right) {
          // A wrong choice may appear in the key only as often as the given words already supply
          // it.
          EXPECT_EQ(Words(e.key).count(c), Words(words).count(c)) << c;
        }
    } else {
      // For every other kind, the key is the text of the right choice itself.
      EXPECT_EQ(right, e.key);
    }
  }
}

// An English sentence of an item, as a player would recognise it again:
// lower case, contractions spelt out, punctuation dropped.
std::string SentenceKey(std::string_view line) {
  std::string out;
  for (const std::string& w : WordList(line)) {
    std::string word = w;
    for (auto [from, to] : {std::pair{"i'm", "i am"}, {"i'll", "i will"}, {"i'd", "i would"}})
      if (word == from) word = to;
    out += (out.empty() ? "" : " ") + word;
  }
  return out;
}

TEST(QuestionBank, NoSentenceComesTwice) {
  // Entries differ in their instruction at least; but the same sentence under
  // two question numbers could be asked twice in one quiz.
  std::map<std::string, std::string> seen;
  for (const Item& it : AllItems()) {
    for (std::size_t l = 1; l < 4; ++l) {
      const std::string_view s = it.e->lines[l];
      const LineKind k = KindOf(s);
      // Only all-ASCII, unindented lines are taken as sentences; choice lines and Japanese lines
      // are skipped.
      if (k != LineKind::English) continue;
      const std::string key = SentenceKey(s);
      // Without a blank the key is one word, which may well recur in other entries.
      if (key.find(' ') == std::string::npos) continue;  // a lone word, as in "( machine )"
      auto [at, fresh] = seen.emplace(key, it.where());
      EXPECT_TRUE(fresh) << it.where() << " repeats " << at->second << ": " << s;
    }
  }
}

TEST(QuestionBank, CodePage932AndWidth) {
  for (const Item& it : AllItems()) {
    for (std::string_view line : it.e->lines) {
      // A malformed byte decodes to U+FFFD, which is outside the accepted ranges, so broken UTF-8
      // fails here too.
      for (char32_t c : Decode(line)) {
        std::ostringstream hex;
        hex << std::hex << static_cast<unsigned>(c);
        EXPECT_TRUE(InCodePage932(c)) << it.where() << ": U+" << hex.str() << " in " << line;
      }
      // The limit is 72 columns of T1, with full-width characters counted as two.
      EXPECT_LE(Columns(line), 72) << it.where() << ": " << line;
      // A tab or a line break would upset the fixed columns the layouts depend on.
      EXPECT_EQ(line.find_first_of("\t\r\n"), std::string_view::npos) << it.where();
    }
  }
}

}  // namespace
