#include "job/question_bank.h"

namespace job::bank_data {

// Question 5.  In q5aK choice K is the right one.
// Entries 1-15: gap filling (1-3 and 5; 5 is a "*" item in q5a1-q5a3),
// stress (4, 6, 7: which word shares the stressed vowel of the word named),
// spelling (8-10 pick the misspelt word, 11-12 the correct one),
// definitions (13-15).  16-20: word meanings.  21-30: fill in the blank.
// The comment after each key names the layout of lines 2-4.

const std::array<BankEntry, 30> q5a1 = {{
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "その計画がうまくいくかどうかは、天気しだいだ。",
      "(  ) the plan will succeed depends on the weather.",
      "1, Whether    2, If    3, What    4, Which"},
     "Whether"},  // JE
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "My grandmother is not used to (  ) a smartphone.",
      "祖母はスマートフォンを使うことに慣れていない。",
      "1, using    2, use    3, used    4, be using"},
     "using"},  // G
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "No sooner had the game started (  ) it began to snow.",
      "1, than    2, when    3, that    4, then",
      ""},
     "than"},  // S
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( machine ) の",
      "      場合と同じものを選べ。",
      "1, police    2, pretty    3, women    4, busy",
      ""},
     "police"},  // T
    {{"＜５＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "彼は私に窓を開けたままにしておくように言った。",
      "He (  )( * )(  )(  ) the window open.",
      "1, me    2, leave    3, told    4, to"},
     "He told me to leave the window open."},  // JE
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( blood ) の",
      "      場合と同じものを選べ。",
      "1, country    2, common    3, counter    4, college",
      ""},
     "country"},  // T
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( heart ) の",
      "      場合と同じものを選べ。",
      "1, harvest    2, certain    3, quarter    4, journey",
      ""},
     "harvest"},  // T
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, recieve    2, believe    3, achieve    4, ceiling",
      "",
      ""},
     "recieve"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, goverment    2, environment    3, argument    4, equipment",
      "",
      ""},
     "goverment"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, neccessary    2, occasion    3, accommodate    4, committee",
      "",
      ""},
     "neccessary"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, separate    2, definately    3, untill    4, begining",
      "",
      ""},
     "separate"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, embarrass    2, tommorow    3, occured    4, wierd",
      "",
      ""},
     "embarrass"},  // C
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a person whose job is to take care of people who are ill or",
      "injured, usually in a hospital",
      "1, nurse    2, lawyer    3, pilot    4, clerk"},
     "nurse"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "the period of time when someone is young, especially the time",
      "between being a child and being an adult",
      "1, youth    2, decade    3, century    4, holiday"},
     "youth"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a place where you can borrow books to read",
      "1, library    2, bookstore    3, museum    4, gallery",
      ""},
     "library"},  // S
    {{"＜５＞ knot の意味を選べ。",
      "１　結び目　　　２　膝　　　３　騎士　　　４　知識",
      "",
      ""},
     "結び目"},  // C
    {{"＜５＞ zeal の意味を選べ。",
      "１　熱意　　　２　地帯　　　３　動物園　　　４　亜鉛",
      "",
      ""},
     "熱意"},  // C
    {{"＜５＞ yawn の意味を選べ。",
      "１　あくび　　　２　庭　　　３　毛糸　　　４　ヨット",
      "",
      ""},
     "あくび"},  // C
    {{"＜５＞ jury の意味を選べ。",
      "１　陪審　　　２　旅行　　　３　冗談　　　４　正義",
      "",
      ""},
     "陪審"},  // C
    {{"＜５＞ kidney の意味を選べ。",
      "１　腎臓　　　２　誘拐　　　３　親切　　　４　王国",
      "",
      ""},
     "腎臓"},  // C
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I would rather walk (  ) take a crowded bus.",
      "1, than    2, to    3, but    4, as",
      ""},
     "than"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "This is the village (  ) the famous painter spent his last years.",
      "1, where    2, which    3, what    4, whose",
      ""},
     "where"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Not only (  ) she write novels, but she also paints pictures.",
      "1, does    2, is    3, has    4, was",
      ""},
     "does"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "The students were tired, and (  ) was the teacher.",
      "1, so    2, neither    3, too    4, either",
      ""},
     "so"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "If my mother (  ) here now, she would know what to do.",
      "1, were    2, am    3, will be    4, had been",
      ""},
     "were"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "She (  ) have seen him yesterday, because he was abroad all week.",
      "1, can't    2, must    3, should    4, will",
      ""},
     "can't"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I (  ) this novel by the time the summer vacation ends.",
      "1, will have read         2, have read    ",
      "3, had read               4, am reading"},
     "will have read"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "The language (  ) in Brazil is Portuguese.",
      "1, spoken            2, speaking    ",
      "3, is spoken         4, which speaks"},
     "spoken"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) in a hurry, the letter had a lot of mistakes.",
      "急いで書かれたので、その手紙には間違いがたくさんあった。",
      "1, Written    2, Writing    3, To write    4, Having written"},
     "Written"},  // G
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "She had her purse (  ) on the crowded train.",
      "彼女は混雑した電車で財布を盗まれた。",
      "1, stolen    2, steal    3, stealing    4, to steal"},
     "stolen"},  // G
}};

const std::array<BankEntry, 30> q5a2 = {{
}};

const std::array<BankEntry, 30> q5a3 = {{
}};

const std::array<BankEntry, 30> q5a4 = {{
}};

}  // namespace job::bank_data
