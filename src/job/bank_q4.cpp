/*
 * Defines four constant 30-entry question banks for question 4, q4a1 to q4a4, with the same
 * BankEntry shape as question 3: four display strings, then the answer string. Every first string
 * begins with the ＜４＞ marker. Some entries write their two trailing empty strings on the same line
 * as the choices, but they hold the same four slots as the entries written over more lines. The T
 * and TS layouts both continue the instruction into the second string. T then puts all four
 * choices in the third string and leaves the fourth empty, while TS splits the choices over the
 * third and fourth strings. Each key matches its choice text once the "N, " prefix and any padding
 * are removed.
 */
#include "job/question_bank.h"

namespace job::bank_data {

// Question 4 of the job quiz.  In every sub-bank:
//   entries 1-4   fill the gap (Japanese sentence + English with a gap, or
//                 an English sentence with a gap);
//   entries 5-9   primary stress: where it falls, or which stressed vowel
//                 differs;
//   entries 10-11 the odd word out (part of speech, countability, ...);
//   entry 12      antonym;
//   entries 13-15 English meaning of a word;
//   entries 16-20 Japanese meaning of a word;
//   entries 21-30 fill-in-the-blank.
// Layout of each entry after its key: S sentence, SS sentence + split
// choices, G sentence + translation, JE Japanese + English, L long text,
// C choices only, CS split choices only, T / TS two-line instruction.

const std::array<BankEntry, 30> q4a1 = {{
    // 1
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "ここから駅までどれくらい距離がありますか。",
      "How (  ) is it from here to the station ?",
      "1, far    2, near    3, distance    4, long"},
     "far"},  // JE
    // 2
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "私はその知らせを聞いて驚いた。",
      "I was (  ) to hear the news.",
      "1, surprised    2, surprising    3, surprise    4, to surprise"},
     "surprised"},  // JE
    // 3
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "今日の私があるのは両親のおかげだ。",
      "I owe (  ) I am today to my parents.",
      "1, what    2, that    3, which    4, who"},
     "what"},  // JE
    // 4
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "I don't feel like (  ) out tonight.",
      "1, going    2, to go    3, to going    4, went",
      ""},
     "going"},  // S
    // 5
    {{"＜４＞次のうち、第１アクセントの位置が他の３つの場合と異なる",
      "      ものを選べ。",
      "1, volunteer    2, department",
      "3, important    4, remember"},
     "volunteer"},  // TS
    // 6
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, determine    2, excellent    3, relative    4, evidence",
      ""},
     "determine"},  // T
    // 7
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, famous    2, channel    3, habit    4, panic",
      ""},
     "famous"},  // T
    // 8
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, ocean    2, comfort    3, company    4, wonder",
      ""},
     "ocean"},  // T
    // 9
    {{"＜４＞次のうち、第１アクセントの位置が他の３つの場合と異なる",
      "      ものを選べ。",
      "1, mistake            2, climate",
      "3, message            4, purpose"},
     "mistake"},  // TS
    // 10
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, quickly    2, friendly    3, lovely    4, lonely", "", ""},
     "quickly"},  // C
    // 11
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, furniture    2, bicycle    3, telephone    4, envelope",
      "",
      ""},
     "furniture"},  // C
    // 12
    {{"＜４＞ urban の反意語を選べ。",
      "1, rural    2, royal    3, regular    4, rapid", "", ""},
     "rural"},  // C
    // 13
    {{"＜４＞ swift の意味として最も適当なものを次の中から選べ。",
      "1, quick    2, silent    3, heavy    4, gentle", "", ""},
     "quick"},  // C
    // 14
    {{"＜４＞ vacant の意味として最も適当なものを次の中から選べ。",
      "1, empty    2, famous    3, busy    4, dark", "", ""},
     "empty"},  // C
    // 15
    {{"＜４＞ solitary の意味として最も適当なものを次の中から選べ。",
      "1, done or living alone    2, made of hard metal   ",
      "3, shining like the sun    4, belonging to the army",
      ""},
     "done or living alone"},  // CS
    // 16
    {{"＜４＞ sacrifice の意味を選べ。",
      "１　犠牲　　　２　満足　　　３　神聖　　　４　予算", "", ""},
     "犠牲"},  // C
    // 17
    {{"＜４＞ scarce の意味を選べ。",
      "１　乏しい　　　２　怖い　　　３　鋭い　　　４　散らばった", "", ""},
     "乏しい"},  // C
    // 18
    {{"＜４＞ tide の意味を選べ。",
      "１　潮　　　２　結び目　　　３　税金　　　４　手すり", "", ""},
     "潮"},  // C
    // 19
    {{"＜４＞ wound の意味を選べ。",
      "１　傷　　　２　驚き　　　３　包み　　　４　井戸", "", ""},
     "傷"},  // C
    // 20
    {{"＜４＞ yield の意味を選べ。",
      "１　産出する　　　２　叫ぶ　　　３　黄色くなる　　　４　盗む", "", ""},
     "産出する"},  // C
    // 21
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) I was staying in London, I visited many museums.",
      "1, While    2, During    3, For    4, By",
      ""},
     "While"},  // S
    // 22
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) of the students passed the exam.",
      "1, Most    2, Almost    3, The most    4, Mostly",
      ""},
     "Most"},  // S
    // 23
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Don't forget (  ) this letter on your way to school.",
      "1, to post    2, posting    3, to posting    4, post",
      ""},
     "to post"},  // S
    // 24
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "May I (  ) your dictionary for a minute?",
      "1, borrow    2, lend    3, borrowing    4, lent",
      ""},
     "borrow"},  // S
    // 25
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) it rained heavily, the game was not put off.",
      "激しく雨が降ったが、試合は延期されなかった。",
      "1, Although    2, Because    3, Unless    4, Until"},
     "Although"},  // G
    // 26
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "There is (  ) food for everyone.",
      "全員に行き渡るだけの食べ物がある。",
      "1, enough    2, plenty    3, much enough    4, too"},
     "enough"},  // G
    // 27
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "I wish I (  ) a car.",
      "車を持っていればいいのになあ。",
      "1, had    2, have    3, will have    4, having"},
     "had"},  // G
    // 28
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "It was (  ) that we decided to stay home.",
      "1, such a cold day    2, so cold day  ",
      "3, such cold a day    4, so a cold day"},
     "such a cold day"},  // SS
    // 29
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) English every day is important.",
      "1, Speaking       2, Speak",
      "3, To speaking    4, Spoken"},
     "Speaking"},  // SS
    // 30
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: Shall I carry your bag? It looks heavy.",
      "B: (  ). Thank you very much.",
      "1, Yes, please    2, Yes, you shall    3, No, I shan't    4, Yes, I do"},
     "Yes, please"},  // L
}};

// In this bank, entries 1-3 give a Japanese sentence, then English with a gap, then the choices,
// and entry 4 is a plain S sentence. Entries 14-15 are CS: the choices are split over the second
// and third strings, and the fourth string is empty. For example, in entry 14 the correct choice
// appears as "2, honest and meaning what you say     ", and the key "honest and meaning what you
// say" drops both the prefix and the padding. Entry 5 keys on choice 2, "photographer". In entry
// 30 the long text fills the second and third strings and the choices take the fourth.
const std::array<BankEntry, 30> q4a2 = {{
    // 1
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "その学校は生徒に昼食を提供している。",
      "The school provides its students (  ) lunch.",
      "1, for    2, with    3, from    4, by"},
     "with"},  // JE
    // 2
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "タクシーに乗った。そうでなければ飛行機に乗り遅れていただろう。",
      "I took a taxi; (  ) I would have missed the plane.",
      "1, therefore    2, otherwise    3, however    4, moreover"},
     "otherwise"},  // JE
    // 3
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "彼は毎日２時間ピアノの練習をして過ごす。",
      "He spends two hours (  ) the piano every day.",
      "1, to practice    2, practicing    3, practice    4, for practicing"},
     "practicing"},  // JE
    // 4
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "This box is too heavy for me (  ).",
      "1, carrying    2, to carry    3, carry    4, carried",
      ""},
     "to carry"},  // S
    // 5
    {{"＜４＞次のうち、第１アクセントの位置が他の３つの場合と異なる",
      "      ものを選べ。",
      "1, photograph    2, photographer",
      "3, telephone     4, architecture"},
     "photographer"},  // TS
    // 6
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, meaning    2, measure    3, reason    4, season",
      ""},
     "measure"},  // T
    // 7
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, private    2, river    3, climate    4, final",
      ""},
     "river"},  // T
    // 8
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, country    2, counter    3, couple    4, trouble",
      ""},
     "counter"},  // T
    // 9
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, worker    2, wander    3, worship    4, worthy",
      ""},
     "wander"},  // T
    // 10
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, decide    2, decision    3, discuss    4, describe", "", ""},
     "decision"},  // C
    // 11
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, taught    2, stopped    3, thought    4, bought", "", ""},
     "stopped"},  // C
    // 12
    {{"＜４＞ temporary の反意語を選べ。",
      "1, brief    2, permanent    3, sudden    4, transient",
      "",
      ""},
     "permanent"},  // C
    // 13
    {{"＜４＞ timid の意味として最も適当なものを次の中から選べ。",
      "1, proud    2, shy    3, rude    4, brave", "", ""},
     "shy"},  // C
    // 14
    {{"＜４＞ sincere の意味として最も適当なものを次の中から選べ。",
      "1, easily made angry         2, honest and meaning what you say     ",
      "3, able to do many things    4, interested in other people's affairs",
      ""},
     "honest and meaning what you say"},  // CS
    // 15
    {{"＜４＞ vague の意味として最も適当なものを次の中から選べ。",
      "1, very large in size      2, not clear or certain",
      "3, done with great care    4, full of energy",
      ""},
     "not clear or certain"},  // CS
    // 16
    {{"＜４＞ shortage の意味を選べ。",
      "１　近道　　　２　不足　　　３　要約　　　４　身長", "", ""},
     "不足"},  // C
    // 17
    {{"＜４＞ sigh の意味を選べ。",
      "１　見晴らし　　　２　ため息　　　３　署名　　　４　合図",
      "",
      ""},
     "ため息"},  // C
    // 18
    {{"＜４＞ summit の意味を選べ。",
      "１　合計　　　２　頂上　　　３　提出　　　４　召喚", "", ""},
     "頂上"},  // C
    // 19
    {{"＜４＞ virtue の意味を選べ。",
      "１　勝利　　　２　美徳　　　３　仮想　　　４　訪問", "", ""},
     "美徳"},  // C
    // 20
    {{"＜４＞ whisper の意味を選べ。",
      "１　口笛を吹く　　　２　ささやく　　　３　泡立てる　　　４　ほほえむ", "", ""},
     "ささやく"},  // C
    // 21
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "The two girls looked at (  ) and smiled.",
      "1, each others    2, each other    3, one other    4, the other",
      ""},
     "each other"},  // S
    // 22
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "We regard him (  ) the best player on the team.",
      "1, for    2, as    3, to    4, like",
      ""},
     "as"},  // S
    // 23
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Kyoto is one of (  ) cities in Japan.",
      "1, oldest    2, the oldest    3, an oldest    4, the most old",
      ""},
     "the oldest"},  // S
    // 24
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) as fifty people were invited to the wedding.",
      "1, As much    2, As many    3, So many    4, Too many",
      ""},
     "As many"},  // S
    // 25
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "She got married (  ) a doctor last year.",
      "彼女は昨年医者と結婚した。",
      "1, with    2, to    3, for    4, by"},
     "to"},  // G
    // 26
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "It is no use (  ) about the past.",
      "過去のことを心配してもしかたがない。",
      "1, worry    2, worrying    3, to worrying    4, worried"},
     "worrying"},  // G
    // 27
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "The ground is wet. It (  ) have rained last night.",
      "地面がぬれている。昨夜雨が降ったにちがいない。",
      "1, can't    2, must    3, should    4, need"},
     "must"},  // G
    // 28
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) is the best season to visit Kyoto?",
      "1, Do you think when    2, When do you think",
      "3, Do you know when     4, When you think"},
     "When do you think"},  // SS
    // 29
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) students like math.",
      "1, Not every    2, Not all",
      "3, All not      4, Any not"},
     "Not all"},  // SS
    // 30
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "The students were told to hand in their reports by Friday, but",
      "(  ) of them did so, because they had too little time.",
      "1, much    2, few    3, little    4, any"},
     "few"},  // L
}};

// In this bank, the first four gap entries use three layouts. Entries 1-2 are JE. Entry 3 is an S
// sentence with its choices in the third string. Entry 4 is G, with the English sentence second,
// the Japanese translation third and the choices fourth. So the position of the choices cannot be
// taken from the entry number alone. Entry 5 is TS with the key "interesting", which is choice 3.
// Entries 14-15 are CS. Entries 29-30 are SS, and their keys, such as "talking to Mary", drop the
// column padding seen in the choice strings.
const std::array<BankEntry, 30> q4a3 = {{
    // 1
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "窓を開けたままにしておかないで。",
      "Don't leave the window (  ).",
      "1, opening    2, to open    3, open    4, opens"},
     "open"},  // JE
    // 2
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "彼女は英語だけでなくフランス語も話す。",
      "She speaks French as well (  ) English.",
      "1, with    2, to    3, as    4, like"},
     "as"},  // JE
    // 3
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "This book is (  ) great use to students.",
      "1, in    2, for    3, of    4, with",
      ""},
     "of"},  // S
    // 4
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "She could not make herself (  ) in the noisy room.",
      "騒がしい部屋の中で、彼女は自分の声を聞いてもらえなかった。",
      "1, hear    2, hearing    3, heard    4, to hear"},
     "heard"},  // G
    // 5
    {{"＜４＞次のうち、第１アクセントの位置が他の３つの場合と異なる",
      "      ものを選べ。",
      "1, particularly    2, convenient",
      "3, interesting     4, development"},
     "interesting"},  // TS
    // 6
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, nothing    2, mother    3, moment    4, money",
      ""},
     "moment"},  // T
    // 7
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, danger    2, nation    3, natural    4, patient",
      ""},
     "natural"},  // T
    // 8
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, weather    2, breakfast    3, creature    4, pleasant",
      ""},
     "creature"},  // T
    // 9
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, signal    2, typical    3, silent    4, citizen",
      ""},
     "silent"},  // T
    // 10
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, children    2, feet    3, boxes    4, teeth", "", ""},
     "boxes"},  // C
    // 11
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, happy    2, careful    3, happiness    4, comfortable",
      "",
      ""},
     "happiness"},  // C
    // 12
    {{"＜４＞ vertical の反意語を選べ。",
      "1, straight    2, upright    3, horizontal    4, perpendicular",
      "",
      ""},
     "horizontal"},  // C
    // 13
    {{"＜４＞ weary の意味として最も適当なものを次の中から選べ。",
      "1, angry    2, lucky    3, tired    4, sure", "", ""},
     "tired"},  // C
    // 14
    {{"＜４＞ spacious の意味として最も適当なものを次の中から選べ。",
      "1, moving very fast        2, found in outer space",
      "3, having a lot of room    4, made of stone",
      ""},
     "having a lot of room"},  // CS
    // 15
    {{"＜４＞ thrifty の意味として最も適当なものを次の中から選べ。",
      "1, very kind to strangers    2, quick to lose hope",
      "3, careful with money        4, easy to understand",
      ""},
     "careful with money"},  // CS
    // 16
    {{"＜４＞ soil の意味を選べ。",
      "１　魂　　　２　兵士　　　３　土壌　　　４　油", "", ""},
     "土壌"},  // C
    // 17
    {{"＜４＞ stare の意味を選べ。",
      "１　星座　　　２　階段　　　３　見つめる　　　４　怖がらせる",
      "",
      ""},
     "見つめる"},  // C
    // 18
    {{"＜４＞ triumph の意味を選べ。",
      "１　裁判　　　２　三角形　　　３　勝利　　　４　部族", "", ""},
     "勝利"},  // C
    // 19
    {{"＜４＞ vessel の意味を選べ。",
      "１　野菜　　　２　チョッキ　　　３　船　　　４　声", "", ""},
     "船"},  // C
    // 20
    {{"＜４＞ wage の意味を選べ。",
      "１　戦争　　　２　待機　　　３　賃金　　　４　浪費", "", ""},
     "賃金"},  // C
    // 21
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "A man robbed her (  ) her bag.",
      "1, from    2, with    3, of    4, off",
      ""},
     "of"},  // S
    // 22
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Eggs are sold (  ) the dozen.",
      "1, in    2, for    3, by    4, at",
      ""},
     "by"},  // S
    // 23
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "I have lost my umbrella, so I must buy (  ).",
      "1, it    2, this    3, one    4, that",
      ""},
     "one"},  // S
    // 24
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "I can't decide (  ) to buy the red one or the blue one.",
      "1, if    2, that    3, whether    4, so that",
      ""},
     "whether"},  // S
    // 25
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Tom runs (  ) than any other boy in his class.",
      "トムはクラスのほかのどの少年よりも速く走る。",
      "1, fast    2, fastest    3, faster    4, the fastest"},
     "faster"},  // G
    // 26
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "It (  ) raining since this morning.",
      "今朝からずっと雨が降っている。",
      "1, is    2, was    3, has been    4, had been"},
     "has been"},  // G
    // 27
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) is your new teacher like?",
      "新しい先生はどんな人ですか。",
      "1, How    2, Who    3, What    4, Which"},
     "What"},  // G
    // 28
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Please let me (  ) if you need any help.",
      "手伝いが必要なら知らせてください。",
      "1, knowing    2, to know    3, know    4, known"},
     "know"},  // G
    // 29
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "The man (  ) is my uncle.",
      "1, talked to Mary     2, who talking to Mary",
      "3, talking to Mary    4, was talking to Mary"},
     "talking to Mary"},  // SS
    // 30
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) I visit my grandmother, she gives me cookies.",
      "1, At the time    2, In time",
      "3, Every time     4, All the time"},
     "Every time"},  // SS
}};

// In this bank, entries 1-2 are JE, entry 3 is a G entry whose translation sits in the third
// string, and entry 4 is SS with the key "As far as", which is choice 4. Entry 5 is TS and keys on
// "character", also choice 4. In entries 14-15 the CS keys are full English definitions, and they
// match their choices only once the padding is removed, as in "2, easily frightened            ".
// In entry 30 the sentence runs across the second and third strings and the choices fill the
// fourth.
const std::array<BankEntry, 30> q4a4 = {{
    // 1
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "彼が目を覚ましたときには、雨はもうやんでいた。",
      "When he woke up, the rain (  ) already stopped.",
      "1, has    2, have    3, was    4, had"},
     "had"},  // JE
    // 2
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "その問題は難しすぎて私には解けない。",
      "The problem is too difficult for me (  ).",
      "1, solve    2, solving    3, to solving    4, to solve"},
     "to solve"},  // JE
    // 3
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "You (  ) have bought any milk. We still have plenty.",
      "牛乳を買う必要はなかったのに。まだたくさんあるから。",
      "1, must not    2, could not    3, should    4, need not"},
     "need not"},  // G
    // 4
    {{"＜４＞空所を補うのに最も適切なものを選べ。",
      "(  ) I know, he is an honest man.",
      "1, As long as    2, As soon as",
      "3, As well as    4, As far as"},
     "As far as"},  // SS
    // 5
    {{"＜４＞次のうち、第１アクセントの位置が他の３つの場合と異なる",
      "      ものを選べ。",
      "1, engineer           2, guarantee",
      "3, kangaroo           4, character"},
     "character"},  // TS
    // 6
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, heavy    2, healthy    3, pleasure    4, feature",
      ""},
     "feature"},  // T
    // 7
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, lovely    2, oven    3, govern    4, clover",
      ""},
     "clover"},  // T
    // 8
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, author    2, daughter    3, audience    4, laughter",
      ""},
     "laughter"},  // T
    // 9
    {{"＜４＞次のうち、第１アクセントのある母音の発音が他の３つの場合と",
      "      異なるものを選べ。",
      "1, decent    2, even    3, region    4, present",
      ""},
     "present"},  // T
    // 10
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, information    2, advice    3, news    4, suggestion", "", ""},
     "suggestion"},  // C
    // 11
    {{"＜４＞次のうち、他の３つと性質を異にする語を選べ。",
      "1, wisdom    2, freedom    3, kingdom    4, seldom", "", ""},
     "seldom"},  // C
    // 12
    {{"＜４＞ superior の反意語を選べ。",
      "1, senior    2, interior    3, exterior    4, inferior", "", ""},
     "inferior"},  // C
    // 13
    {{"＜４＞ wicked の意味として最も適当なものを次の中から選べ。",
      "1, clever    2, sleepy    3, funny    4, evil", "", ""},
     "evil"},  // C
    // 14
    {{"＜４＞ stubborn の意味として最も適当なものを次の中から選べ。",
      "1, able to speak well      2, easily frightened            ",
      "3, always ready to help    4, unwilling to change your mind",
      ""},
     "unwilling to change your mind"},  // CS
    // 15
    {{"＜４＞ tremendous の意味として最も適当なものを次の中から選べ。",
      "1, very small        2, shaking because of fear or cold",
      "3, slightly wrong    4, very great in amount or size",
      ""},
     "very great in amount or size"},  // CS
    // 16
    {{"＜４＞ sweat の意味を選べ。",
      "１　甘さ　　　２　セーター　　　３　誓い　　　４　汗", "", ""},
     "汗"},  // C
    // 17
    {{"＜４＞ scold の意味を選べ。",
      "１　冷やす　　　２　やけどする　　　３　採点する　　　４　叱る", "", ""},
     "叱る"},  // C
    // 18
    {{"＜４＞ urge の意味を選べ。",
      "１　緊急の　　　２　都会の　　　３　利用する　　　４　強く促す", "", ""},
     "強く促す"},  // C
    // 19
    {{"＜４＞ wrinkle の意味を選べ。",
      "１　手首　　　２　きらめき　　　３　格闘　　　４　しわ", "", ""},
     "しわ"},  // C
    // 20
    {{"＜４＞ thirst の意味を選べ。",
      "１　木曜日　　　２　感謝　　　３　思考　　　４　渇き",
      "",
      ""},
     "渇き"},  // C
    // 21
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'd like you to meet a friend of (  ).",
      "1, I    2, me    3, my    4, mine",
      ""},
     "mine"},  // S
    // 22
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "She made her son (  ) his room.",
      "1, to clean    2, cleaning    3, cleaned    4, clean",
      ""},
     "clean"},  // S
    // 23
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Two thirds of the money (  ) spent on food.",
      "1, were    2, have    3, has    4, was",
      ""},
     "was"},  // S
    // 24
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "He got his watch (  ) at the shop.",
      "1, repair    2, repairing    3, to repair    4, repaired",
      ""},
     "repaired"},  // S
    // 25
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "How about (  ) to the movies tonight?",
      "1, go    2, to go    3, went    4, going",
      ""},
     "going"},  // S
    // 26
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) he says, I won't change my mind.",
      "彼が何を言おうとも、私は考えを変えない。",
      "1, Whoever    2, However    3, Whenever    4, Whatever"},
     "Whatever"},  // G
    // 27
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "She came to Japan (  ) the age of ten.",
      "彼女は十歳のときに日本に来た。",
      "1, in    2, on    3, by    4, at"},
     "at"},  // G
    // 28
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'd rather you (  ) smoke in this room.",
      "この部屋ではたばこを吸わないでほしいのですが。",
      "1, don't    2, won't    3, wouldn't    4, didn't"},
     "didn't"},  // G
    // 29
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "It is (  ) to rain this afternoon.",
      "1, probable    2, possible",
      "3, perhaps     4, likely"},
     "likely"},  // SS
    // 30
    {{"＜４＞次の英文の（　）に入る最も適切なものを選べ。",
      "Many people think that money is the most important thing in life,",
      "but there are (  ) things that money cannot buy.",
      "1, much    2, a little    3, every    4, many"},
     "many"},  // L
}};

}  // namespace job::bank_data
