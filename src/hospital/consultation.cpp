/*
 * Builds, at compile time, the window and control descriptions of every hospital consultation
 * screen, pairs each with a doctor, a script and a stock-reply count in a ConsultationSetup, and
 * runs the shared Consultation behaviour that each FormN is made from. A screen opens on P1's
 * entrance picture with only 入る (C3) showing. C3 brings up the talk buttons and the doctor's
 * picture: the screen that owns that doctor shows its own box, and the others copy that box's
 * picture into P1. C4 puts the layout back as the description has it, leaves for Form1 (the free
 * sample) or the menu, and resets the buttons and the script step for the next visit.
 */
#include "hospital/consultation.h"

#include <array>

#include "hospital/scripts/scripts.h"
#include "hospital/title.h"

namespace hospital {
namespace {
using app::ControlDesc;
using app::Kind;

// The waiting line, shown on load and again after C4 has reset the screen.
constexpr const char* kWaiting = "どうぞ、お入りくださ～い。";

// Left, top, width, height, in the units of the control descriptions.
struct Rect {
  int l, t, w, h;
};
// Client size plus one rectangle each for P1, T1 and the buttons C1 to C4.
struct Geometry {
  int width, height;
  Rect p1, t1, c1, c2, c3, c4;
};
// A picture box a script shows; an `at` whose width is zero puts it on P1's rectangle.
struct Extra {
  std::string_view name;
  std::string_view picture;
  Rect at{};  // zero: the place of P1
};

// Every picture box is bordered.
constexpr ControlDesc Box(std::string_view name, Rect r, std::string_view picture, bool visible) {
  return {.kind = Kind::PictureBox, .name = name, .left = r.l, .top = r.t, .width = r.w,
          .height = r.h, .border = true, .visible = visible, .picture = picture};
}
// Buttons are enabled unless told otherwise; only C2 is laid out disabled.
constexpr ControlDesc Btn(std::string_view name, Rect r, std::string_view text, bool visible,
                          bool enabled = true) {
  return {.kind = Kind::Button, .name = name, .left = r.l, .top = r.t, .width = r.w,
          .height = r.h, .text = text, .visible = visible, .enabled = enabled};
}

// P1, the E picture boxes a script shows (hidden at rest), T1 and the four
// buttons.
template <std::size_t E>
constexpr std::array<ControlDesc, 6 + E> LayoutOf(const Geometry& g, bool sample,
                                                  const Extra* extras) {
  // Slot order is P1, the E extra boxes, T1, then C1 to C4, so i ends at exactly 6 + E.
  std::array<ControlDesc, 6 + E> c{};
  // Only the free sample's P1 has a picture of its own; the other screens' P1 starts empty and is
  // filled in Form_Load.
  c[0] = Box("P1", g.p1, sample ? "entrance" : "", true);
  std::size_t i = 1;
  for (std::size_t k = 0; k < E; ++k) {
    const Extra& e = extras[k];
    // Not a constant: a layout with a nameless box does not compile.
    if (e.name.empty() || e.picture.empty()) throw "a picture box without a name or picture";
    // A zero width selects P1's place, so kL13's P2 to P5 all overlay P1 at {120, 120, 3135,
    // 2295}.
    c[i++] = Box(e.name, e.at.w ? e.at : g.p1, e.picture, false);
  }
  c[i++] = {.kind = Kind::TextBox, .name = "T1", .left = g.t1.l, .top = g.t1.t, .width = g.t1.w,
            .height = g.t1.h, .border = true, .multiline = true};
  c[i++] = Btn("C1", g.c1, sample ? "話　　す" : "話す", false);
  c[i++] = Btn("C2", g.c2, "相手が話す", false, false);
  // At rest only C3 shows, plus C4 on the free sample.
  c[i++] = Btn("C3", g.c3, sample ? "入　　る" : "入る", true);
  // C4 is visible from the start only on the sample; the other screens reveal it in C3_Click.
  c[i++] = Btn("C4", g.c4, "終了（戻る）", sample);
  return c;
}
// A layout with as many extra boxes as are listed.
template <std::size_t E>
constexpr auto Layout(const Geometry& g, bool sample, const Extra (&extras)[E]) {
  // E is deduced from the braced list, e.g. kL13's four extras give a 10-control array.
  return LayoutOf<E>(g, sample, extras);
}
// With E = 0 the loop never runs, so the null extras pointer is never read.
constexpr auto Layout(const Geometry& g, bool sample) { return LayoutOf<0>(g, sample, nullptr); }

constexpr app::FormDesc Desc(std::string_view name, std::string_view caption, const Geometry& g,
                             std::span<const ControlDesc> controls) {
  // The client size comes from the geometry; every consultation has the pink back, the shared icon
  // and a close box.
  return {.name = name, .caption = caption, .client_width = g.width, .client_height = g.height,
          .back = game::kPink, .icon = game::kAppIcon, .close_box = true, .controls = controls};
}

// Rows: client size, P1, T1, C1, C2, C3, C4.
constexpr Geometry kG8{7230, 4710, {360, 120, 3135, 2295}, {240, 2520, 6735, 2055},
                       {3720, 960, 1575, 375}, {3720, 1440, 1575, 375},
                       {3720, 2040, 1575, 375}, {5520, 2040, 1455, 375}};
constexpr Geometry kG10{7110, 4605, {360, 120, 3135, 2295}, {240, 2520, 6615, 1935},
                        {3720, 1080, 1455, 375}, {3720, 1560, 1455, 375},
                        {3720, 2040, 1455, 375}, {5520, 2040, 1335, 375}};
constexpr Geometry kG11{7020, 4605, {240, 120, 3135, 2295}, {240, 2520, 6615, 1935},
                        {3600, 1080, 1455, 375}, {3600, 1560, 1455, 375},
                        {3600, 2040, 1455, 375}, {5280, 2040, 1455, 375}};
constexpr Geometry kG12{7380, 4620, {240, 120, 3135, 2295}, {240, 2520, 6855, 1935},
                        {3720, 1080, 1575, 375}, {3720, 1560, 1575, 375},
                        {3720, 2040, 1575, 375}, {5520, 2040, 1575, 375}};
constexpr Geometry kG13{7155, 4605, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5520, 2040, 1455, 375}};
constexpr Geometry kG14{7170, 4635, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG15{7155, 4620, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG16{7140, 4605, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG17{7080, 4620, {120, 120, 3135, 2295}, {120, 2520, 6735, 1935},
                        {3480, 1080, 1575, 375}, {3480, 1560, 1575, 375},
                        {3480, 2040, 1575, 375}, {5280, 2040, 1575, 375}};
constexpr Geometry kG18{7125, 4635, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG19{7155, 4620, {120, 120, 3135, 2295}, {120, 2520, 6855, 1935},
                        {3480, 1080, 1695, 375}, {3480, 1560, 1695, 375},
                        {3480, 2040, 1695, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG20{7215, 4620, {240, 120, 3135, 2295}, {240, 2520, 6735, 1935},
                        {3600, 1080, 1575, 375}, {3600, 1560, 1575, 375},
                        {3600, 2040, 1575, 375}, {5400, 2040, 1575, 375}};
constexpr Geometry kG21{7110, 4620, {120, 120, 3135, 2175}, {120, 2520, 6855, 1935},
                        {3480, 960, 1695, 375}, {3480, 1440, 1695, 375},
                        {3480, 1920, 1695, 375}, {5400, 1920, 1575, 375}};

// The sample layout: its P2 holds the old doctor's picture, which every Doctor::Old screen borrows
// in C3_Click.
constexpr auto kL8 = Layout(kG8, true, {{"P2", "doctor_old"},
                                         {"Picture1", "sample_question1"},
                                         {"Picture2", "sample_question2"}});
constexpr auto kL10 = Layout(kG10, false);
constexpr auto kL11 = Layout(kG11, false);
constexpr auto kL12 = Layout(kG12, false);
constexpr auto kL13 = Layout(kG13, false, {{"P2", "articles_p2"}, {"P3", "doctor_woman"},
                                           {"P4", "articles_p4"}, {"P5", "articles_p5"}});
constexpr auto kL14 = Layout(kG14, false, {{"P2", "perfect_p2"}, {"P3", "perfect_p3"},
                                           {"P4", "perfect_p4"}, {"P5", "perfect_p5"},
                                           {"P6", "perfect_p6"}});
// P3 alone gets its own rectangle, beside P1 rather than on it.
constexpr auto kL15 = Layout(kG15, false, {{"P2", "auxiliary_p2"},
                                           {"P3", "auxiliary_p3", {3240, 120, 3135, 2295}},
                                           {"P4", "auxiliary_p4"}, {"P5", "auxiliary_p5"}});
constexpr auto kL16 = Layout(kG16, false, {{"P2", "doctor_man"}, {"P3", "gerund_p3"}});
constexpr auto kL17 = Layout(kG17, false);
constexpr auto kL18 = Layout(kG18, false);
constexpr auto kL19 = Layout(kG19, false);
constexpr auto kL20 = Layout(kG20, false);
constexpr auto kL21 = Layout(kG21, false);

// The FormDesc name is also how lender() finds a doctor's owner screen.
constexpr app::FormDesc kD8 = Desc(Form8::kName, "サービス診療", kG8, kL8);
constexpr app::FormDesc kD10 = Desc(Form10::kName, "第２文型科診療", kG10, kL10);
constexpr app::FormDesc kD11 = Desc(Form11::kName, "第１文型科診療", kG11, kL11);
constexpr app::FormDesc kD12 = Desc(Form12::kName, "第３文型科診療", kG12, kL12);
constexpr app::FormDesc kD13 = Desc(Form13::kName, "冠詞科診療", kG13, kL13);
constexpr app::FormDesc kD14 = Desc(Form14::kName, "完了時制科診療", kG14, kL14);
constexpr app::FormDesc kD15 = Desc(Form15::kName, "助動詞科診療", kG15, kL15);
constexpr app::FormDesc kD16 = Desc(Form16::kName, "動名詞科診療", kG16, kL16);
constexpr app::FormDesc kD17 = Desc(Form17::kName, "形容詞句科診療", kG17, kL17);
constexpr app::FormDesc kD18 = Desc(Form18::kName, "関係代名詞科診療", kG18, kL18);
constexpr app::FormDesc kD19 = Desc(Form19::kName, "関係副詞科診療", kG19, kL19);
constexpr app::FormDesc kD20 = Desc(Form20::kName, "名詞節科診療", kG20, kL20);
constexpr app::FormDesc kD21 = Desc(Form21::kName, "副詞節科診療", kG21, kL21);

// The three doctors: the screen whose own picture box shows each (the other
// screens of that doctor borrow its picture for P1), and the greeting at 入る.
struct DoctorRow {
  // Compared by address in C3_Click to tell whether this screen owns the doctor.
  const app::FormDesc& owner;
  std::string_view box;
  const char* greeting;
};
// Row indexes this table by the Doctor value, so the rows stay in the order Old, Woman, Man.
constexpr DoctorRow kDoctors[] = {
    {kD8, "P2", "どうしたのじゃ？"},   // Doctor::Old
    {kD13, "P3", "どうしたの？"},      // Doctor::Woman
    {kD16, "P2", "どうしました？"},    // Doctor::Man
};
// No range check: d must be one of the three values the table has rows for.
constexpr const DoctorRow& Row(Doctor d) { return kDoctors[static_cast<int>(d)]; }

// True only if each owner's layout has a picture box with the row's name and a picture, e.g.
// kD13's P3 with "doctor_woman".
constexpr bool EveryDoctorHasABoxOnTheOwnersScreen() {
  for (const DoctorRow& r : kDoctors) {
    bool laid_out = false;
    for (const ControlDesc& c : r.owner.controls)
      laid_out |= c.kind == Kind::PictureBox && c.name == r.box && !c.picture.empty();
    if (!laid_out) return false;
  }
  return true;
}
// A missing box fails the build rather than C3_Click looking up a control that isn't there.
static_assert(EveryDoctorHasABoxOnTheOwnersScreen(),
              "a doctor's picture box is missing from the layout of the screen that owns it");

// free_sample switches C3, C4 and Form_Load onto the sample's path.
const ConsultationSetup kS8{.desc = kD8, .doctor = Doctor::Old, .script = scripts::kFreeSample,
                            .free_sample = true};
// stock_replies goes to the engine with the script.
const ConsultationSetup kS10{.desc = kD10, .doctor = Doctor::Old,
                             .script = scripts::kPattern2, .stock_replies = 1};
const ConsultationSetup kS11{.desc = kD11, .doctor = Doctor::Old,
                             .script = scripts::kPattern1, .stock_replies = 1};
const ConsultationSetup kS12{.desc = kD12, .doctor = Doctor::Old,
                             .script = scripts::kPattern3, .stock_replies = 1};
const ConsultationSetup kS13{.desc = kD13, .doctor = Doctor::Woman,
                             .script = scripts::kArticles, .stock_replies = 1};
const ConsultationSetup kS14{.desc = kD14, .doctor = Doctor::Woman,
                             .script = scripts::kPerfect, .stock_replies = 2};
const ConsultationSetup kS15{.desc = kD15, .doctor = Doctor::Woman,
                             .script = scripts::kAuxiliary, .stock_replies = 2};
const ConsultationSetup kS16{.desc = kD16, .doctor = Doctor::Man,
                             .script = scripts::kGerund, .stock_replies = 2};
const ConsultationSetup kS17{.desc = kD17, .doctor = Doctor::Man,
                             .script = scripts::kAdjectivePhrase, .stock_replies = 2};
const ConsultationSetup kS18{.desc = kD18, .doctor = Doctor::Old,
                             .script = scripts::kRelativePronoun, .stock_replies = 2};
const ConsultationSetup kS19{.desc = kD19, .doctor = Doctor::Old,
                             .script = scripts::kRelativeAdverb, .stock_replies = 2};
const ConsultationSetup kS20{.desc = kD20, .doctor = Doctor::Woman,
                             .script = scripts::kNounClause, .stock_replies = 2};
const ConsultationSetup kS21{.desc = kD21, .doctor = Doctor::Woman,
                             .script = scripts::kAdverbClause, .stock_replies = 2};

// One pointer per N that HOSPITAL_CONSULTATIONS lists, in its order.
const ConsultationSetup* const kAll[] = {
#define HOSPITAL_CONSULTATION(N, ...) &kS##N,
    HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION
};

}  // namespace

std::span<const ConsultationSetup* const> AllConsultations() { return kAll; }

// All four button clicks are routed to the member handlers.
Consultation::Consultation(app::App& app, const ConsultationSetup& setup)
    : GameForm(app, setup.desc), setup_(setup), engine_(*this, setup.script, setup.stock_replies) {
  on_click("C1", [this] { C1_Click(); });
  on_click("C2", [this] { C2_Click(); });
  on_click("C3", [this] { C3_Click(); });
  on_click("C4", [this] { C4_Click(); });
}

void Consultation::Form_Load() {
  // Non-sample screens copy the entrance picture from Form8's P1, the one layout that names it.
  if (!setup_.free_sample) (*this)["P1"].set_picture(other<Form8>()["P1"].picture());
  (*this)["T1"].set_text(kWaiting);
}

// The screen named by the owner description of this screen's doctor.
app::Form& Consultation::lender() const { return app().form(Row(setup_.doctor).owner.name); }

void Consultation::C3_Click() {
  auto& f = *this;
  f["C1"].set_visible(true);
  f["C2"].set_visible(true);
  // The sample's C4 is already visible from the layout.
  if (!setup_.free_sample) f["C4"].set_visible(true);
  f["C3"].set_visible(false);
  const DoctorRow& doctor = Row(setup_.doctor);
  // The owner hides P1 and shows its own doctor box; any other screen copies that box's picture
  // into P1, e.g. Form14 (Woman) takes Form13's P3 picture.
  if (&doctor.owner == &setup_.desc) {
    f["P1"].set_visible(false);
    f[doctor.box].set_visible(true);
  } else {
    f["P1"].set_picture(lender()[doctor.box].picture());
  }
  f["T1"].set_text(doctor.greeting);
}

void Consultation::C4_Click() {
  auto& f = *this;
  // A script may have moved the buttons and widened the window (Form15):
  // everything goes back to the form's own layout.
  for (const char* button : {"C1", "C2", "C4"}) f[button].set_left(f.desc().control(button).left);
  // The window width returns to the described client width plus the frame allowance.
  set_width(f.desc().client_width + app::kFrameTwips);
  // Hides every picture box but P1, including any a script showed.
  for (const auto& c : f.desc().controls)
    if (c.kind == Kind::PictureBox && c.name != "P1") f[c.name].set_visible(false);
  f["P1"].set_visible(true);
  // The entrance picture replaces the borrowed doctor picture.
  if (!setup_.free_sample) f["P1"].set_picture(other<Form8>()["P1"].picture());
  // The sample returns to Form1; the others go through the menu, which meets the player with its
  // money check.
  if (setup_.free_sample)
    app().switch_to(*this, other<Form1>());
  else
    menu().come_back(*this);
  // After leaving, the buttons return to their rest state so the next visit starts like the first.
  f["C1"].set_enabled(true);
  f["C2"].set_enabled(false);
  f["C1"].set_visible(false);
  f["C2"].set_visible(false);
  f["C3"].set_visible(true);
  if (!setup_.free_sample) f["C4"].set_visible(false);
  f["T1"].set_text(kWaiting);
  // Back to the script's first step for the next visit.
  engine_.ScriptStep = 0;
}

// Each listed N gets a constructor that binds FormN to its setup kSN.
#define HOSPITAL_CONSULTATION(N, ...) \
  Form##N::Form##N(app::App& app) : Consultation(app, kS##N) {}
HOSPITAL_CONSULTATIONS(HOSPITAL_CONSULTATION)
#undef HOSPITAL_CONSULTATION

}  // namespace hospital
