/*
 * Runs the part-time job screen as a five-question quiz driven by the shared counter QuizStep,
 * which is even when the screen waits and odd while a question is on show. Command1 draws the next
 * question through DrawQuestion and shows the four choice buttons. Each choice goes through
 * answer(), which checks its AnswerFlag, adds to CorrectCount and moves QuizStep on. After the
 * fifth answer, Command2 turns the count into PendingPay and a remark from the host. Command3
 * stops the MusicLoop, returns to the menu and resets the screen for the next visit, while Timer1
 * and Timer2 only drive the music.
 */
#include "job/job_screen.h"

#include "app/convert.h"
#include "job/question_draw.h"

namespace job {
namespace {
using app::Align;
using app::ControlDesc;
using app::Kind;
using app::Rgb;

// Background of the two pay labels, Label1 and Label2.
constexpr Rgb kWhite{255, 255, 255};
// The pay of a quiz of five right answers.
constexpr std::int64_t kMostPay = 500;

constexpr ControlDesc kControls[] = {
    {.kind = Kind::TextBox, .name = "T1", .left = 240, .top = 2160, .width = 6495, .height = 2175,
     .border = true, .multiline = true},
    {.kind = Kind::Button, .name = "C1", .left = 3120, .top = 1560, .width = 615, .height = 375,
     .text = "１", .visible = false},
    {.kind = Kind::Button, .name = "C2", .left = 3960, .top = 1560, .width = 615, .height = 375,
     .text = "２", .visible = false},
    {.kind = Kind::Button, .name = "C3", .left = 4800, .top = 1560, .width = 615, .height = 375,
     .text = "３", .visible = false},
    {.kind = Kind::Button, .name = "C4", .left = 5640, .top = 1560, .width = 615, .height = 375,
     .text = "４", .visible = false},
    {.kind = Kind::Button, .name = "Command1", .left = 3120, .top = 960, .width = 1455,
     .height = 375, .text = "問　　題"},
    {.kind = Kind::Label, .name = "Label1", .left = 5040, .top = 480, .width = 495, .height = 255,
     .text = "0", .back = kWhite, .align = Align::Left, .visible = false},
    {.kind = Kind::Button, .name = "Command2", .left = 3120, .top = 360, .width = 1455,
     .height = 375, .text = "バイト料請求", .visible = false},
    {.kind = Kind::Label, .name = "Label2", .left = 5520, .top = 480, .width = 255, .height = 255,
     .text = "円", .back = kWhite, .align = Align::Center, .visible = false},
    {.kind = Kind::Button, .name = "Command3", .left = 4800, .top = 960, .width = 1455,
     .height = 375, .text = "メニューに戻る", .visible = false},
    // The host's portrait, 144 x 120 pixels drawn at its own size.
    {.kind = Kind::PictureBox, .name = "Picture1", .left = 480, .top = 120, .width = 2175,
     .height = 1815, .border = true, .picture = "job_host"},
    {.kind = Kind::Media, .name = "MMControl1", .left = 3000, .top = 0, .width = 2760,
     .height = 330, .visible = false},
    {.kind = Kind::Timer, .name = "Timer1", .enabled = false, .interval = 1},
    {.kind = Kind::Timer, .name = "Timer2", .enabled = false, .interval = 56700},
};

// With close_box false, a close request still reaches Form_QueryUnload, which acts on it only when
// the back button is shown.
constexpr app::FormDesc kDesc{
    .name = "Form5",
    .caption = "アルバイト",
    .client_width = 6945,
    .client_height = 4485,
    .back = game::kPink,
    .icon = game::kAppIcon,
    .close_box = false,
    .controls = kControls,
};

}  // namespace

// music_ is built from the timer names and the tune. Each handler captures this, so the bindings
// last only as long as the form.
Form5::Form5(app::App& app) : MoneyScreen(app, kDesc), music_(*this, "Timer1", "Timer2", "go01.mid") {
  on_click("Command1", [this] { Command1_Click(); });
  on_click("C1", [this] { C1_Click(); });
  on_click("C2", [this] { C2_Click(); });
  on_click("C3", [this] { C3_Click(); });
  on_click("C4", [this] { C4_Click(); });
  on_click("Command2", [this] { Command2_Click(); });
  on_click("Command3", [this] { Command3_Click(); });
  on_timer("Timer1", [this] { Timer1_Timer(); });
  on_timer("Timer2", [this] { Timer2_Timer(); });
}

void Form5::Form_Load() {
  auto& s = OpeningGreetingLines.lines;
  s[0] = "今から英語の問題を５問解いてちょうだい。正解１問につき";
  s[1] = "１００円のアルバイト料を払うからよろしくね。";
  s[2] = "じゃあ「問題ボタン」をクリックしてね。";
  s[3] = "";
  s[4] = "";
  dialogue::ShowSpeech(OpeningGreetingLines, (*this)["T1"]);
}

// The money passed in is ignored.
void Form5::enter(std::int64_t) { music_.start(); }

// Sets exactly one answer flag and lines 1-4 of the question; line 5 stays as
// it is (never assigned, so empty).
void Form5::draw_question(int q) {
  // No flag is cleared here. answer() clears all four after every reply, so only one flag is set
  // when choices are shown, provided an answer comes between two draws.
  const DrawnQuestion d = DrawQuestion(app(), q);
  AnswerDice = d.answer_dice;
  if (d.answer == 1) AnswerFlag1 = 1;
  if (d.answer == 2) AnswerFlag2 = 1;
  if (d.answer == 3) AnswerFlag3 = 1;
  if (d.answer == 4) AnswerFlag4 = 1;
  EntryDice = d.entry_dice;
  last_entry_ = d.entry;
  for (std::size_t i = 0; i < 4; ++i) QuestionLines.lines[i] = std::string(d.item->lines[i]);
}

void Form5::Command1_Click() {
  auto& f = *this;
  // No quiz whose pay could carry the money past the ceiling: the host
  // offers the way back instead.
  if (QuizStep == 0 && M().Money + kMostPay > game::kMoneyCeiling) {
    f["Command1"].set_visible(false);
    f["Command3"].set_visible(true);
    dialogue::ShowSpeech({{"あら、あなたの所持金はもう上限いっぱいよ。",
                           "これ以上はバイト料を払えないわ。お金を使ってから、また来てね。"}},
                         f["T1"]);
    return;
  }
  f["Command1"].set_visible(false);
  for (const char* c : {"C1", "C2", "C3", "C4"}) f[c].set_visible(true);
  // One block per even step; the new odd value matches none of the later tests.
  for (int s : {8, 6, 4, 2, 0}) {
    if (QuizStep == s) {
      QuizStep = s + 1;
      // For example, QuizStep 4 becomes 5 and draws question 4/2+1 = 3. If QuizStep is already
      // odd, nothing is drawn and the last question is shown again.
      draw_question(s / 2 + 1);
    }
  }
  dialogue::ShowSpeech(QuestionLines, f["T1"]);
}

void Form5::answer(bool right) {
  auto& f = *this;
  for (const char* c : {"C1", "C2", "C3", "C4"}) f[c].set_visible(false);
  f["Command1"].set_visible(true);
  const int p = right ? 1 : 0;
  // The step is read once before the tests, so moving 7 to 8 in one branch can never trigger
  // another branch in the same call.
  const double step = QuizStep.number();
  // Step 9 stays at 9, so Command1 is hidden for good until Command3 resets QuizStep to 0.
  if (step == 9) {
    f["Command1"].set_visible(false);
    f["Command2"].set_visible(true);
    CorrectCount = static_cast<int>(CorrectCount.number()) + p;
  }
  if (step == 7 || step == 5 || step == 3) {
    QuizStep = static_cast<int>(step) + 1;
    CorrectCount = static_cast<int>(CorrectCount.number()) + p;
  }
  // For example, right, wrong, right, right, right gives CorrectCount values of 1, 1, 2, 3 and 4,
  // for a pay of 400.
  if (step == 1) {
    QuizStep = 2;
    CorrectCount = p;  // every quiz counts afresh from its first answer
  }
  // All four flags are cleared so that the next draw leaves only its own flag set.
  AnswerFlag1 = 0;
  AnswerFlag2 = 0;
  AnswerFlag3 = 0;
  AnswerFlag4 = 0;
}

void Form5::C1_Click() { answer(AnswerFlag1 == 1); }
void Form5::C2_Click() { answer(AnswerFlag2 == 1); }
void Form5::C3_Click() { answer(AnswerFlag3 == 1); }
void Form5::C4_Click() { answer(AnswerFlag4 == 1); }

void Form5::Command2_Click() {
  auto& f = *this;
  f["Command2"].set_visible(false);
  f["Command3"].set_visible(true);
  f["Label1"].set_visible(true);
  f["Label2"].set_visible(true);
  const auto pay = static_cast<std::int64_t>(CorrectCount.number()) * 100;
  f["Label1"].set_caption(app::CStr(pay));
  M().PendingPay = pay;  // assigned, never added to

  auto& s = PayRemarkLines.lines;
  const double pending = M().PendingPay.number();
  if (pending == 500) {
    s[0] = "バイト料は５００円よ！　つまり全問正解ね！";
    s[1] = "スゴイ！　また来てね！";
    s[2] = "";
  } else if (pending == 400) {
    s[0] = "バイト料は４００円よ。まあまあってとこね。";
    s[1] = "また今度もよろしくね。";
    s[2] = "";
  } else if (pending == 300) {
    s[0] = "バイト料は３００円よ。ま、あまり大した英語力じゃないわね。";
    s[1] = "もうちょっと頑張ってね。";
    s[2] = "";
  } else if (pending == 200) {
    s[0] = "バイト料は２００円よ。　つまり間違った数の方が多いってこと。";
    s[1] = "しっかりしてよね！";
    s[2] = "";
  } else if (pending == 100) {
    s[0] = "バイト料は１００円よ。　要するにたった１問しか正解しなかった";
    s[1] = "というわけ。冗談のつもり？もっと頑張ってよね。";
    s[2] = "";
  } else if (pending == 0) {
    s[0] = "バイト料は０円よ。ちょっとあんた、全部間違えてどうすんの？";
    s[1] = "何それ？笹凪英語総合病院で診てもらったら？え？そのための";
    s[2] = "お金を稼ぐためのバイトだって？なるほどね・・・。";
  }
  s[3] = "";
  s[4] = "";
  dialogue::ShowSpeech(PayRemarkLines, f["T1"]);
}

// The music is stopped before come_back, so the tune does not play on into the menu.
void Form5::Command3_Click() {
  auto& f = *this;
  music_.stop();
  menu().come_back(*this);
  f["Label1"].set_caption("0");
  f["Label1"].set_visible(false);
  f["Label2"].set_visible(false);
  f["Command1"].set_visible(true);
  f["Command3"].set_visible(false);
  // CorrectCount is left as it is because the first answer of the next quiz overwrites it.
  QuizStep = 0;

  // Written into the hidden screen: the next visit opens on it.
  auto& s = ReturnGreetingLines.lines;
  s[0] = "また来たのね。よほどお金に困っているようね。じゃあ今度も";
  s[1] = "英語の問題を５問解いてちょうだい。正解１問につき１００円";
  s[2] = "のアルバイト料を払うから。よろしくね。";
  s[3] = "じゃあ「問題ボタン」をクリックしてね。";
  s[4] = "";
  dialogue::ShowSpeech(ReturnGreetingLines, f["T1"]);
}

void Form5::Form_QueryUnload() {
  // Command3 is shown only after the pay is claimed or after the ceiling refusal, so at any other
  // time the request is ignored.
  if ((*this)["Command3"].visible()) Command3_Click();
}

void Form5::Timer1_Timer() { music_.start_tick(); }
void Form5::Timer2_Timer() { music_.restart_tick(); }

}  // namespace job
