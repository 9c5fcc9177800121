// The menu and its money gate, the department list, and sums of money well
// beyond 32,767 yen, which are neither refused nor cut short.
#include <gtest/gtest.h>

#include "app/convert.h"
#include "game_fixture.h"

namespace {

struct Menu : GameFixture {
  std::string money() { return text("Form4", "Label1"); }
  void set_money(const std::string& caption) { form("Form4")["Label1"].set_caption(caption); }
  void gate() { ASSERT_TRUE(click("Form4", "Command5")); }
  bool gate_closed() {
    if (!visible("Form4", "Command5")) return false;
    for (int i = 1; i <= 8; ++i)
      if (visible("Form4", "Label" + std::to_string(i))) return false;
    return true;
  }
  // A round trip through the race: in with the menu's money, out with `out`.
  void race_round_trip(const std::string& out) {
    ASSERT_TRUE(click("Form4", "Label6"));
    EXPECT_EQ(screen(), "Form6");
    EXPECT_EQ(text("Form6", "Label20"), app::CStr(M().Money));
    form("Form6")["Label20"].set_caption(out);
    ASSERT_TRUE(click("Form6", "Command3"));
    EXPECT_EQ(screen(), "Form4");
    EXPECT_TRUE(gate_closed());
  }
};

TEST_F(Menu, TheGateOpensOnceAndCreditsThePay) {
  click("Form1", "Label3");
  EXPECT_EQ(screen(), "Form4");
  EXPECT_TRUE(gate_closed());
  EXPECT_TRUE(M().PendingPay.is_empty());
  EXPECT_FALSE(click("Form4", "Label4"));  // hidden choices cannot be clicked
  gate();
  EXPECT_FALSE(visible("Form4", "Command5"));
  for (int i = 1; i <= 8; ++i) EXPECT_TRUE(visible("Form4", "Label" + std::to_string(i)));
  EXPECT_EQ(money(), "0");
  EXPECT_EQ(M().Money, 0);
  EXPECT_TRUE(M().PendingPay.is_number());
  EXPECT_EQ(M().PendingPay.number(), 0);
}

TEST_F(Menu, GateArithmetic) {
  struct Case {
    const char* caption;
    app::Variant pay;
    const char* after;
    std::int64_t money;
  } cases[] = {
      {"1200", std::int64_t{300}, "1500", 1500},
      {"1200", std::int64_t{0}, "1200", 1200},
      {"99.5", app::Variant(), "99.5", 100},
      {"99.5", std::int64_t{0}, "99.5", 100},
      {"98.5", std::int64_t{0}, "98.5", 98},
      {"32767", std::int64_t{0}, "32767", 32767},
      {"32767", std::int64_t{1}, "32768", 32768},
      {"99800", std::int64_t{200}, "100000", 100000},
  };
  click("Form1", "Label3");
  for (const auto& c : cases) {
    set_money(c.caption);
    M().PendingPay = c.pay;
    form("Form4")["Command5"].set_visible(true);
    gate();
    EXPECT_EQ(money(), c.after) << c.caption;
    EXPECT_EQ(M().Money, c.money) << c.caption;
    EXPECT_EQ(M().PendingPay.number(), 0);
  }
}

TEST_F(Menu, EveryWayOutClosesTheGateFirst) {
  // Whatever screen the player comes back from, the menu meets them with only
  // "所持金確認"; the job and the two games also drop any pay still pending.
  struct Case {
    const char* choice;
    const char* target;
    bool clears_pay;
  } cases[] = {{"Label4", "Form9", false},
               {"Label5", "Form5", true},
               {"Label6", "Form6", true},
               {"Label7", "Form7", true}};
  to_menu();
  for (const auto& c : cases) {
    M().PendingPay = std::int64_t{300};
    ASSERT_TRUE(click("Form4", c.choice)) << c.choice;
    EXPECT_EQ(screen(), c.target) << c.choice;
    EXPECT_TRUE(gate_closed()) << c.choice;
    EXPECT_EQ(M().PendingPay.number(), c.clears_pay ? 0 : 300) << c.choice;
    form(c.target).hide();
    form("Form4").show();
    M().PendingPay = std::int64_t{0};
    gate();
  }
}

TEST_F(Menu, EndChoiceEndsTheProgram) {
  to_menu();
  EXPECT_TRUE(click("Form4", "Label8"));
  EXPECT_TRUE(game.ended());
}

TEST_F(Menu, GameHandOverRoundsOnEntryAndKeepsTheReturnedText) {
  to_menu();
  set_money("99.5");
  race_round_trip("120.25");
  EXPECT_EQ(M().Money, 100);  // made whole on the way in
  EXPECT_EQ(M().ReturnMoney.text(), "120.25");
  EXPECT_EQ(money(), "120.25");
  gate();
  EXPECT_EQ(money(), "120.25");
  EXPECT_EQ(M().Money, 120);
  EXPECT_EQ(M().PendingPay.number(), 0);
}

TEST_F(Menu, MoneyBeyondSixteenBitsIsNeitherRefusedNorLost) {
  to_menu();
  for (const char* amount : {"32767", "32768", "100000"}) {
    set_money(amount);
    form("Form4")["Command5"].set_visible(true);
    gate();
    const std::int64_t held = app::ToWholeYen(amount);
    EXPECT_EQ(M().Money, held);
    // A purchase: department 12 costs 1600.
    click("Form4", "Label4");
    ASSERT_TRUE(click("Form9", "C12"));
    EXPECT_EQ(screen(), "Form21");
    EXPECT_EQ(money(), app::CStr(held - 1600));
    click("Form21", "C3");
    click("Form21", "C4");
    gate();
    EXPECT_EQ(M().Money, held - 1600);
    // A game round trip that wins 50,000.
    race_round_trip(app::CStr(M().Money + 50000.0));
    gate();
    EXPECT_EQ(M().Money, held - 1600 + 50000) << amount;
    EXPECT_EQ(money(), app::CStr(held - 1600 + 50000));
    // The wrestling takes it in whole as well.
    ASSERT_TRUE(click("Form4", "Label7"));
    EXPECT_EQ(text("Form7", "Label7"), app::CStr(held - 1600 + 50000));
    ASSERT_TRUE(click("Form7", "C6"));
    gate();
  }
}

// The gate adds the pay to the money text, a fraction of a yen included,
// unless the sum would be too long for the money label: then the text counts
// as its whole yen (halves to even, as entering a game counts it).
TEST_F(Menu, PayOnAFractionKeepsTheMoneyTextShort) {
  click("Form1", "Label3");
  struct Row {
    const char* money;
    int pay;
    const char* then;
  };
  const Row rows[] = {
      {"99.5", 500, "599.5"},
      {"9999499.5", 500, "9999999.5"},      // nine characters
      {"9999999.5", 500, "10000500"},       // 10000499.5 would be ten: 10,000,000 + 500
      {"9999998.5", 500, "10000498"},       // 9,999,998 + 500
      {"1234567.25", 100, "1234667"},
      {"999999499", 500, "999999999"},
      {"41.3", 100, "141.3"},        // the decimal sum of the two texts
      {"0.3", 500, "500.3"},
      {"7.1234567", 300, "307"},     // 307.1234567 would be eleven: 7 + 300
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.money);
    set_money(r.money);
    M().PendingPay = r.pay;
    form("Form4")["Command5"].set_visible(true);
    gate();
    EXPECT_EQ(money(), r.then);
    EXPECT_EQ(M().Money, app::ToWholeYen(r.then));
  }
}

struct Departments : Menu {
  void to_list(const std::string& caption) {
    to_menu();
    set_money(caption);
    form("Form4")["Command5"].set_visible(true);
    gate();
    ASSERT_TRUE(click("Form4", "Label4"));
    EXPECT_EQ(screen(), "Form9");
  }
};

TEST_F(Departments, TheListAndItsPrices) {
  to_list("0");
  EXPECT_EQ(text("Form9", "T1"), "選択して下さい。（番号順に受けるのが効果的です。）");
  EXPECT_EQ(text("Form9", "C1"), "第２文型科   (¥900)");
  EXPECT_EQ(text("Form9", "C4"), "冠詞科      (¥1,100)");
  EXPECT_EQ(text("Form9", "C12"), "副詞節科       (¥1,600)");
  EXPECT_EQ(text("Form9", "Label11"), "10");
  struct Row {
    const char* button;
    int price;
    const char* screen;
  } rows[] = {{"C1", 900, "Form10"},  {"C2", 900, "Form11"},   {"C3", 900, "Form12"},
              {"C4", 1100, "Form13"}, {"C5", 1200, "Form14"},  {"C6", 1200, "Form15"},
              {"C7", 1200, "Form16"}, {"C8", 1200, "Form17"},  {"C9", 1500, "Form18"},
              {"C10", 1500, "Form19"}, {"C11", 1600, "Form20"}, {"C12", 1600, "Form21"}};
  for (const auto& r : rows) {
    // One yen short: refused, nothing else changes.
    M().Money = r.price - 1;
    set_money("77");
    ASSERT_TRUE(click("Form9", r.button));
    EXPECT_EQ(screen(), "Form9") << r.button;
    EXPECT_EQ(text("Form9", "T1"), "お金が足りません。");
    EXPECT_EQ(money(), "77");
    // Exactly the price buys it and leaves "0".
    M().Money = r.price;
    ASSERT_TRUE(click("Form9", r.button));
    EXPECT_EQ(screen(), r.screen) << r.button;
    EXPECT_EQ(money(), "0");
    EXPECT_EQ(M().Money, r.price);  // until the gate
    form(r.screen).hide();
    form("Form9").show();
  }
}

TEST_F(Departments, StaleShortageMessageAndBack) {
  to_list("1000");
  click("Form9", "C12");
  EXPECT_EQ(text("Form9", "T1"), "お金が足りません。");
  click("Form9", "C1");  // a cheaper one
  EXPECT_EQ(money(), "100");
  click("Form10", "C3");
  click("Form10", "C4");
  gate();
  EXPECT_EQ(M().Money, 100);
  click("Form4", "Label4");
  EXPECT_EQ(text("Form9", "T1"), "お金が足りません。");
  click("Form9", "Command1");
  EXPECT_EQ(screen(), "Form4");
  EXPECT_TRUE(gate_closed());
  gate();
  click("Form4", "Label4");
  EXPECT_EQ(text("Form9", "T1"), "選択して下さい。（番号順に受けるのが効果的です。）");
}

TEST_F(Departments, FractionalMoneyBuysAfterTheGate) {
  to_list("899.5");
  EXPECT_EQ(M().Money, 900);
  click("Form9", "C1");
  EXPECT_EQ(screen(), "Form10");
  EXPECT_EQ(money(), "0");
}

TEST_F(Departments, JobRoundTripCreditsThePay) {
  to_list("1200");
  click("Form9", "Command1");
  gate();
  ASSERT_TRUE(click("Form4", "Label5"));
  EXPECT_EQ(screen(), "Form5");
  EXPECT_EQ(M().PendingPay.number(), 0);
}

}  // namespace
