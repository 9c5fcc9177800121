#include "job/question_bank.h"

namespace job::bank_data {

// Question 1: grammar fill-in-the-blank items (entries 1-15, and 21 on),
// word-meaning items in entries 16-20.  In qNaK choice K is right.

const std::array<BankEntry, 20> q1a1 = {{
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "My sister (  ) ill since last Sunday.",
      "1, has been   2, will be   3, was    4, is",
      ""},
     "has been"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "If I (  ) enough money, I would buy a new bicycle.",
      "1, had    2, have    3, will have    4, would have",
      ""},
     "had"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The boy (  ) is playing the piano is my cousin.",
      "ピアノを弾いている少年は私のいとこです。",
      "1, who    2, which    3, whose    4, whom"},
     "who"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'm looking forward to (  ) you again.",
      "1, seeing    2, see    3, be seen    4, have seen",
      ""},
     "seeing"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "By the time we arrived at the theater, the movie (  ).",
      "1, had already started    2, has already started      ",
      "3, already starts         4, will have already started"},
     "had already started"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This is the house (  ) my father was born.",
      "1, where    2, which    3, what    4, who",
      ""},
     "where"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "It is kind (  ) you to help me.",
      "手伝ってくれるなんて、あなたは親切ですね。",
      "1, of    2, for    3, to    4, with"},
     "of"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I have two brothers. One lives in Tokyo, and (  ) lives in Osaka.",
      "1, the other    2, another    3, other    4, others",
      ""},
     "the other"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "A: Would you mind my opening the window? It's a little hot in here.",
      "B: (  ). Go ahead.",
      "1, Not at all    2, Yes, I do    3, No, thank you    4, You're welcome"},
     "Not at all"},  // L
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "He was made (  ) the room by his mother.",
      "1, to clean    2, clean    3, cleaning    4, cleaned",
      ""},
     "to clean"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'd rather stay home than (  ) out in this rain.",
      "こんな雨の中を出かけるくらいなら、家にいたい。",
      "1, go    2, to go    3, going    4, went"},
     "go"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "(  ), I would have caught the train.",
      "1, Had I left home earlier     2, If I left home earlier      ",
      "3, Did I leave home earlier    4, Were I to leave home earlier"},
     "Had I left home earlier"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The number of visitors to this museum (  ) increasing every year.",
      "1, is    2, are    3, have    4, were",
      ""},
     "is"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Hardly (  ) I left the house when it began to rain.",
      "家を出るとすぐに雨が降り出した。",
      "1, had    2, did    3, have    4, was"},
     "had"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Please wait here until I (  ) back.",
      "1, come    2, will come    3, came    4, would come",
      ""},
     "come"},  // S
    {{"＜１＞ aisle の意味を選べ。",
      "１　通路　　　２　会議　　　３　危機　　　４　炎",
      "",
      ""},
     "通路"},  // C
    {{"＜１＞ ancestor の意味を選べ。",
      "１　先祖　　　２　子孫　　　３　隣人　　　４　親友",
      "",
      ""},
     "先祖"},  // C
    {{"＜１＞ ceiling の意味を選べ。",
      "１　天井　　　２　床　　　３　階段　　　４　窓",
      "",
      ""},
     "天井"},  // C
    {{"＜１＞ fare の意味を選べ。",
      "１　運賃　　　２　給料　　　３　利益　　　４　税金",
      "",
      ""},
     "運賃"},  // C
    {{"＜１＞ debt の意味を選べ。",
      "１　借金　　　２　死　　　３　議論　　　４　深さ",
      "",
      ""},
     "借金"},  // C
}};

// Here the right answer is choice 2; for example, "1, went    2, have been ..." has the answer
// "have been". The array size is checked only from above: extra entries fail to compile, but fewer
// leave trailing entries value-initialized.
const std::array<BankEntry, 20> q1a2 = {{
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I (  ) to Kyoto three times so far.",
      "1, went    2, have been    3, had gone    4, am going",
      ""},
     "have been"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This book is worth (  ).",
      "この本は読む価値がある。",
      "1, to read    2, reading    3, read    4, to be read"},
     "reading"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "He is the tallest (  ) all the boys in his class.",
      "1, in    2, of    3, than    4, at",
      ""},
     "of"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The man (  ) was stolen went to the police station.",
      "1, who his car    2, whose car    ",
      "3, which car      4, that his car"},
     "whose car"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "You (  ) not to have said such a thing to her.",
      "1, must    2, ought    3, should    4, had better",
      ""},
     "ought"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I had my hair (  ) yesterday.",
      "私は昨日、髪を切ってもらった。",
      "1, cutting    2, cut    3, to cut    4, to be cut"},
     "cut"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "It has been ten years (  ) we moved to this town.",
      "1, when    2, since    3, for    4, before",
      ""},
     "since"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "A: I didn't go to the party last night.",
      "B: (  ). I was too busy to go.",
      "1, So did I    2, Neither did I    3, So I did    4, Neither I did"},
     "Neither did I"},  // L
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Hurry up, (  ) you will miss the bus.",
      "1, and    2, or    3, but    4, so",
      ""},
     "or"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She is used to (  ) up early in the morning.",
      "彼女は朝早く起きることに慣れている。",
      "1, get    2, getting    3, got    4, have got"},
     "getting"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I wish I (  ) harder when I was a high school student.",
      "1, studied         2, had studied    ",
      "3, have studied    4, would study"},
     "had studied"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "There is (  ) water left in the bottle, so we need to buy some.",
      "1, few    2, little    3, many    4, a few",
      ""},
     "little"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "(  ) the weather is bad, the game will be held.",
      "たとえ天気が悪くても、試合は行われるだろう。",
      "1, Unless    2, Even if    3, Because    4, Since"},
     "Even if"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "My mother told me (  ) the door when I left.",
      "1, lock    2, to lock    3, locking    4, locked",
      ""},
     "to lock"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She left the room without (  ) goodbye.",
      "1, say    2, saying    3, to say    4, said",
      ""},
     "saying"},  // S
    {{"＜１＞ abandon の意味を選べ。",
      "１　取り替える　　　２　見捨てる　　　３　借りる　　　４　支える",
      "",
      ""},
     "見捨てる"},  // C
    {{"＜１＞ brief の意味を選べ。",
      "１　重い　　　２　短い　　　３　明るい　　　４　丸い",
      "",
      ""},
     "短い"},  // C
    {{"＜１＞ customer の意味を選べ。",
      "１　習慣　　　２　顧客　　　３　料理人　　　４　選手",
      "",
      ""},
     "顧客"},  // C
    {{"＜１＞ effort の意味を選べ。",
      "１　影響　　　２　努力　　　３　余裕　　　４　義務",
      "",
      ""},
     "努力"},  // C
    {{"＜１＞ fierce の意味を選べ。",
      "１　静かな　　　２　激しい　　　３　公平な　　　４　豊かな",
      "",
      ""},
     "激しい"},  // C
}};

// This table is one entry longer. Entry 21 returns to fill-in-the-blank after the five
// word-meaning items and uses the prompt wording "入る最も適切なもの". Its two choice lines pad the choices
// into columns, and "had bought" is choice 3.
const std::array<BankEntry, 21> q1a3 = {{
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "When I called him, he (  ) a bath.",
      "1, takes    2, has taken    3, was taking    4, will take",
      ""},
     "was taking"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This is the book (  ) I told you about yesterday.",
      "これは私が昨日あなたに話した本です。",
      "1, who    2, what    3, which    4, where"},
     "which"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Tom is two years older (  ) his sister.",
      "1, as    2, to    3, than    4, of",
      ""},
     "than"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "(  ) in simple English, this book is easy to read.",
      "1, Writing    2, Having written    ",
      "3, Written    4, To write"},
     "Written"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'm not sure (  ) she will come to the party or not.",
      "1, that    2, what    3, whether    4, which",
      ""},
     "whether"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I can't help (  ) when I see this movie.",
      "この映画を見ると、泣かずにはいられない。",
      "1, cry    2, to cry    3, crying    4, cried"},
     "crying"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The bridge (  ) now will be finished next year.",
      "1, builds    2, is building    3, being built    4, built",
      ""},
     "being built"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The man who lives next door to us, and who has been working at the same",
      "company for thirty years, (  ) going to retire next month.",
      "1, are    2, were    3, is    4, has"},
     "is"},  // L
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This hat is too small for me. Could you show me a larger (  )?",
      "1, it    2, that    3, one    4, other",
      ""},
     "one"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She looked as if she (  ) a ghost.",
      "彼女はまるで幽霊でも見たかのような顔をしていた。",
      "1, sees    2, has seen    3, had seen    4, will see"},
     "had seen"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'll lend you my dictionary (  ) you promise to return it by Friday.",
      "1, unless    2, until    3, as long as    4, even though",
      ""},
     "as long as"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The more you practice, (  ) you will become.",
      "1, the more good    2, more better    ",
      "3, the better       4, the best"},
     "the better"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "You should have (  ) an umbrella with you.",
      "傘を持ってくるべきだったのに。",
      "1, bring    2, bringing    3, brought    4, to bring"},
     "brought"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "He (  ) to jog every morning, but now he doesn't.",
      "1, uses    2, is used    3, used    4, was used",
      ""},
     "used"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The news (  ) her very happy.",
      "その知らせを聞いて、彼女はとても喜んだ。",
      "1, gave    2, took    3, made    4, let"},
     "made"},  // G
    {{"＜１＞ ancient の意味を選べ。",
      "１　巨大な　　　２　新しい　　　３　古代の　　　４　不安な",
      "",
      ""},
     "古代の"},  // C
    {{"＜１＞ burden の意味を選べ。",
      "１　誕生　　　２　祝福　　　３　重荷　　　４　庭",
      "",
      ""},
     "重荷"},  // C
    {{"＜１＞ convenient の意味を選べ。",
      "１　危険な　　　２　退屈な　　　３　便利な　　　４　正直な",
      "",
      ""},
     "便利な"},  // C
    {{"＜１＞ disease の意味を選べ。",
      "１　不安　　　２　勝利　　　３　病気　　　４　景色",
      "",
      ""},
     "病気"},  // C
    {{"＜１＞ former の意味を選べ。",
      "１　正式の　　　２　将来の　　　３　以前の　　　４　有名な",
      "",
      ""},
     "以前の"},  // C
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "He enjoyed reading the magazine he (  ) the day before.",
      "1, bought             2, has bought    ",
      "3, had bought         4, had been bought"},
     "had bought"},  // SS
}};

// This table holds 30 entries. Entries 21 to 30 use the "入る最も適切なもの" prompt, and each sits in the
// choice-4 position; for example, "1, out    2, up    3, on    4, off" has the answer "off".
const std::array<BankEntry, 30> q1a4 = {{
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I will call you as soon as I (  ) at the airport.",
      "1, will arrive    2, arrived    3, will have arrived    4, arrive",
      ""},
     "arrive"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She has lived in London (  ) five years.",
      "彼女は５年間ロンドンに住んでいる。",
      "1, since    2, during    3, while    4, for"},
     "for"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "What do you say (  ) a walk after lunch?",
      "1, to take    2, take    3, for taking    4, to taking",
      ""},
     "to taking"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I remember (  ) this song when I was a child.",
      "1, to hear        2, hear    ",
      "3, to be heard    4, hearing"},
     "hearing"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The letter was written (  ) French.",
      "1, by    2, with    3, on    4, in",
      ""},
     "in"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'll never forget the day (  ) I first met her.",
      "彼女に初めて会った日のことを、私は決して忘れないだろう。",
      "1, which    2, what    3, whose    4, when"},
     "when"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She avoided (  ) his questions.",
      "1, to answer    2, answer    3, to answering    4, answering",
      ""},
     "answering"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This is (  ) interesting book that I have read it three times.",
      "1, so    2, very    3, too    4, such an",
      ""},
     "such an"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I was (  ) tired to walk any farther.",
      "私は疲れすぎて、それ以上歩けなかった。",
      "1, very    2, so    3, such    4, too"},
     "too"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "He got up early (  ) catch the first train.",
      "1, so that    2, in order    ",
      "3, for        4, so as to"},
     "so as to"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Each of the students (  ) a computer.",
      "1, have    2, are having    3, having    4, has",
      ""},
     "has"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "The rain prevented us (  ) going out.",
      "雨のせいで、私たちは外出できなかった。",
      "1, to    2, for    3, with    4, from"},
     "from"},  // G
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Would you like (  ) cup of tea?",
      "1, other    2, the other    3, others    4, another",
      ""},
     "another"},  // S
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Could you tell me (  )?",
      "1, where is the station      2, where the station does    ",
      "3, where does the station    4, where the station is"},
     "where the station is"},  // SS
    {{"＜１＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "Mary is (  ) taller than her mother.",
      "1, very    2, more    3, so    4, much",
      ""},
     "much"},  // S
    {{"＜１＞ accurate の意味を選べ。",
      "１　急な　　　２　巨大な　　　３　穏やかな　　　４　正確な",
      "",
      ""},
     "正確な"},  // C
    {{"＜１＞ border の意味を選べ。",
      "１　命令　　　２　乗客　　　３　退屈　　　４　境界",
      "",
      ""},
     "境界"},  // C
    {{"＜１＞ crowd の意味を選べ。",
      "１　王冠　　　２　雲　　　３　道路　　　４　群衆",
      "",
      ""},
     "群衆"},  // C
    {{"＜１＞ eager の意味を選べ。",
      "１　年上の　　　２　等しい　　　３　怒った　　　４　熱心な",
      "",
      ""},
     "熱心な"},  // C
    {{"＜１＞ flood の意味を選べ。",
      "１　床　　　２　食料　　　３　干ばつ　　　４　洪水",
      "",
      ""},
     "洪水"},  // C
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "The meeting was put (  ) until next Monday.",
      "1, out    2, up    3, on    4, off",
      ""},
     "off"},  // S
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "It was not until I got home (  ) I noticed I had lost my wallet.",
      "家に帰って初めて、財布をなくしたことに気づいた。",
      "1, when    2, which    3, what    4, that"},
     "that"},  // G
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "Water (  ) at 100 degrees Celsius.",
      "1, boiled    2, is boiling    3, has boiled    4, boils",
      ""},
     "boils"},  // S
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "If it (  ) for your help, I would have failed.",
      "1, were not        2, is not      ",
      "3, has not been    4, had not been"},
     "had not been"},  // SS
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'm sorry to have kept you (  ) so long.",
      "1, wait    2, to wait    3, waited    4, waiting",
      ""},
     "waiting"},  // S
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "This is all (  ) I know about him.",
      "私が彼について知っているのはこれで全部です。",
      "1, what    2, whose    3, who    4, that"},
     "that"},  // G
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "We ran out (  ) gas on the way to the beach.",
      "1, with    2, from    3, for    4, of",
      ""},
     "of"},  // S
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "The question was (  ) that nobody could answer it.",
      "1, very difficult    2, too difficult    ",
      "3, such difficult    4, so difficult"},
     "so difficult"},  // SS
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "He is said (  ) rich when he was young.",
      "彼は若いころ金持ちだったと言われている。",
      "1, to be    2, being    3, that he was    4, to have been"},
     "to have been"},  // G
    {{"＜１＞次の英文の（　）に入る最も適切なものを選べ。",
      "Not a word (  ) she say during the meeting.",
      "1, do    2, does    3, was    4, did",
      ""},
     "did"},  // S
}};

}  // namespace job::bank_data
