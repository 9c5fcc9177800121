/*
 * Holds four constant banks, q5a1 to q5a4, of thirty multiple-choice English questions for
 * question 5. Each is a std::array of BankEntry built from the included header. Each entry pairs
 * four display lines with a key string: a heading that starts with ＜５＞, then up to three more
 * lines, with empty strings filling the slots a layout does not use. The topic at each index is
 * the same in all four banks, so entry 16 is a word-meaning item with a Japanese key in every
 * bank. The fixed size of 30 is checked only one way: more initializers fail to compile, while
 * fewer would silently value-initialize the trailing entries.
 */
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
      "(  ) she passed the exam surprised everyone.",
      "彼女が試験に合格したことに皆が驚いた。",
      "1, That    2, What    3, It    4, Which"},
     "That"},  // G
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "No sooner had the game started (  ) it began to snow.",
      "1, than    2, when    3, that    4, then",
      ""},
     "than"},  // S
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( brain ) の",
      "      場合と同じものを選べ。",
      "1, station    2, breakfast    3, many    4, any",
      ""},
     "station"},  // T
    {{"＜５＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "私たちは計画をあきらめざるをえなかった。",
      "We had (  )( * )(  )(  ) give up the plan.",
      "1, choice    2, to    3, no    4, but"},
     "We had no choice but to give up the plan."},  // JE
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
      "1, embarrass    2, tommorow    3, occured    4, acommodate",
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
      "My dog follows me (  ) I go.",
      "1, wherever    2, whoever    3, whatever    4, whichever",
      ""},
     "wherever"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "He was so kind as (  ) me to the station.",
      "1, to take    2, taking    3, take    4, to taking",
      ""},
     "to take"},  // S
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
      "You (  ) well be proud of your son.",
      "1, may    2, can    3, must    4, will",
      ""},
     "may"},  // S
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
      "(  ) from his accent, he must be from Osaka.",
      "なまりから判断すると、彼は大阪出身にちがいない。",
      "1, Judging    2, Judged    3, Judge    4, Judgment"},
     "Judging"},  // G
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "She had her purse (  ) on the crowded train.",
      "彼女は混雑した電車で財布を盗まれた。",
      "1, stolen    2, steal    3, stealing    4, to steal"},
     "stolen"},  // G
}};

const std::array<BankEntry, 30> q5a2 = {{
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "この歌を聞くと、学生時代を思い出す。",
      "This song reminds me (  ) my school days.",
      "1, to    2, of    3, for    4, from"},
     "of"},  // JE
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "I heard my name (  ) from behind.",
      "後ろから自分の名前が呼ばれるのが聞こえた。",
      "1, call    2, called    3, calling    4, to call"},
     "called"},  // G
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "I like him (  ) better for his faults.",
      "1, more    2, all the    3, so    4, the most",
      ""},
     "all the"},  // S
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( food ) の",
      "      場合と同じものを選べ。",
      "1, bookshelf    2, movement    3, cookie    4, sugar",
      ""},
     "movement"},  // T
    {{"＜５＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "目的を遂げることは難しいとわかった。",
      "I (  )( * )(  ) to (  ) my purpose.",
      "1, difficult    2, it    3, achieve    4, found"},
     "I found it difficult to achieve my purpose."},  // JE
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( bird ) の",
      "      場合と同じものを選べ。",
      "1, garden    2, early    3, careful    4, morning",
      ""},
     "early"},  // T
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( cake ) の",
      "      場合と同じものを選べ。",
      "1, many    2, danger    3, anger    4, manage",
      ""},
     "danger"},  // T
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, restaurant    2, grammer    3, library    4, February",
      "",
      ""},
     "grammer"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, beginning    2, truely    3, finally    4, really",
      "",
      ""},
     "truely"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, address    2, tomatos    3, potatoes    4, heroes",
      "",
      ""},
     "tomatos"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, suprise    2, foreign    3, rythm    4, adress",
      "",
      ""},
     "foreign"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, responsibilty    2, professional    3, occassion    4, priviledge",
      "",
      ""},
     "professional"},  // C
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a person who travels to a place for pleasure and visits the",
      "interesting sights there",
      "1, guide    2, tourist    3, passenger    4, resident"},
     "tourist"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "an instrument with a needle that always points north, used",
      "for finding your way",
      "1, clock    2, compass    3, map    4, thermometer"},
     "compass"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "the natural force that pulls things toward the earth",
      "1, energy    2, gravity    3, pressure    4, friction",
      ""},
     "gravity"},  // S
    {{"＜５＞ quarantine の意味を選べ。",
      "１　保証　　　２　検疫　　　３　質問　　　４　四重奏",
      "",
      ""},
     "検疫"},  // C
    {{"＜５＞ uneasy の意味を選べ。",
      "１　不可能な　　　２　不安な　　　３　不公平な　　　４　不親切な",
      "",
      ""},
     "不安な"},  // C
    {{"＜５＞ quota の意味を選べ。",
      "１　引用　　　２　割り当て　　　３　品質　　　４　地震",
      "",
      ""},
     "割り当て"},  // C
    {{"＜５＞ jewel の意味を選べ。",
      "１　冗談　　　２　宝石　　　３　判事　　　４　日記",
      "",
      ""},
     "宝石"},  // C
    {{"＜５＞ knuckle の意味を選べ。",
      "１　ひざ　　　２　指の関節　　　３　針　　　４　騎士",
      "",
      ""},
     "指の関節"},  // C
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'll tell her the news when she (  ) home this evening.",
      "1, will come    2, comes    3, came    4, coming",
      ""},
     "comes"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Please come home as early as (  ).",
      "1, possibly    2, possible    3, probable    4, able",
      ""},
     "possible"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I have three sisters. One is a nurse, and (  ) are students.",
      "1, other    2, the others    3, another    4, others",
      ""},
     "the others"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "He suggested (  ) a taxi.",
      "1, to take    2, taking    3, take    4, took",
      ""},
     "taking"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) he studied hard, he failed the exam.",
      "1, Because    2, Though    3, Despite    4, So",
      ""},
     "Though"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'm thinking of (  ) abroad next year.",
      "1, study    2, studying    3, to study    4, studied",
      ""},
     "studying"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I can't remember (  ) my key.",
      "1, where did I put         2, where I put    ",
      "3, where put I             4, I put where"},
     "where I put"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "It is important (  ) every day.",
      "1, for us exercising         2, for us to exercise    ",
      "3, of us to exercise         4, us to exercise"},
     "for us to exercise"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I had difficulty (  ) his house.",
      "彼の家を見つけるのに苦労した。",
      "1, to find    2, finding    3, for finding    4, found"},
     "finding"},  // G
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "He has been sick in bed (  ) last Friday.",
      "彼は先週の金曜日からずっと病気で寝ている。",
      "1, for    2, since    3, from    4, during"},
     "since"},  // G
}};

const std::array<BankEntry, 30> q5a3 = {{
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "彼女は英語は言うまでもなく、フランス語も話せる。",
      "She can speak French, (  ) English.",
      "1, in spite of    2, instead of    3, not to mention    4, because of"},
     "not to mention"},  // JE
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "A number of people (  ) waiting outside the store.",
      "多くの人々が店の外で待っていた。",
      "1, was    2, has    3, were    4, is"},
     "were"},  // G
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "I'd like something cold (  ).",
      "1, drink    2, drinking    3, to drink    4, drunk",
      ""},
     "to drink"},  // S
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( boat ) の",
      "      場合と同じものを選べ。",
      "1, body    2, abroad    3, only    4, dozen",
      ""},
     "only"},  // T
    {{"＜５＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "私は彼女に何と言えばいいかわからなかった。",
      "I didn't (  )(  )( * )(  ) to her.",
      "1, what    2, say    3, to    4, know"},
     "I didn't know what to say to her."},  // JE
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( cat ) の",
      "      場合と同じものを選べ。",
      "1, famous    2, water    3, happen    4, basic",
      ""},
     "happen"},  // T
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( shout ) の",
      "      場合と同じものを選べ。",
      "1, southern    2, country    3, thousand    4, though",
      ""},
     "thousand"},  // T
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, disappear    2, surprise    3, dissapoint    4, difference",
      "",
      ""},
     "dissapoint"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, knowledge    2, science    3, exellent    4, experience",
      "",
      ""},
     "exellent"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, height    2, weight    3, freind    4, receipt",
      "",
      ""},
     "freind"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, temprature    2, beautifull    3, tomorrow    4, sincerly",
      "",
      ""},
     "tomorrow"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, comittee    2, unfortunatly    3, immediately    4, existance",
      "",
      ""},
     "immediately"},  // C
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a person who has been chosen to lead a country, especially one",
      "that does not have a king or queen",
      "1, minister    2, mayor    3, president    4, governor"},
     "president"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a large piece of kitchen equipment which is used for keeping",
      "food and drinks cold",
      "1, oven    2, stove    3, refrigerator    4, dishwasher"},
     "refrigerator"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a book in which you write down what happens to you each day",
      "1, novel    2, textbook    3, diary    4, album",
      ""},
     "diary"},  // S
    {{"＜５＞ utensil の意味を選べ。",
      "１　実用性　　　２　遺言　　　３　台所用品　　　４　輸送",
      "",
      ""},
     "台所用品"},  // C
    {{"＜５＞ kettle の意味を選べ。",
      "１　凧　　　２　子猫　　　３　やかん　　　４　鍵",
      "",
      ""},
     "やかん"},  // C
    {{"＜５＞ juvenile の意味を選べ。",
      "１　正当な　　　２　初級の　　　３　少年の　　　４　陽気な",
      "",
      ""},
     "少年の"},  // C
    {{"＜５＞ queue の意味を選べ。",
      "１　女王　　　２　合図　　　３　列　　　４　静けさ",
      "",
      ""},
     "列"},  // C
    {{"＜５＞ yearn の意味を選べ。",
      "１　叫ぶ　　　２　ためらう　　　３　あこがれる　　　４　編む",
      "",
      ""},
     "あこがれる"},  // C
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Her bag is the same color (  ) mine.",
      "1, that    2, like    3, as    4, with",
      ""},
     "as"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) a beautiful day it is!",
      "1, How    2, Such    3, What    4, So",
      ""},
     "What"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Speak louder (  ) everyone in the room can hear you.",
      "1, so as    2, in order    3, so that    4, in case of",
      ""},
     "so that"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "This problem is (  ) more difficult than that one.",
      "1, very    2, more    3, far    4, so",
      ""},
     "far"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I don't like carrots, and my sister doesn't, (  ).",
      "1, too    2, also    3, either    4, neither",
      ""},
     "either"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "She told me that she (  ) to Hawaii the year before.",
      "1, has been    2, will go    3, had been    4, goes",
      ""},
     "had been"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "This bag is (  ) that one.",
      "1, as twice expensive as         2, twice expensive as    ",
      "3, twice as expensive as         4, as expensive twice as"},
     "twice as expensive as"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I found the book (  ).",
      "1, very interested          2, much interest    ",
      "3, very interesting         4, very interest"},
     "very interesting"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ), he would have passed the exam.",
      "1, If he studied harder             2, If he studies harder    ",
      "3, If he had studied harder         4, If he has studied harder"},
     "If he had studied harder"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) you have finished your homework, you can watch TV.",
      "宿題を終えたのだから、テレビを見てもいいよ。",
      "1, Unless    2, Until    3, Now that    4, Even though"},
     "Now that"},  // G
}};

// In q5a4 every key is the text of choice 4. This bank departs from the other three at two
// indices. Entry 2 uses the JE layout, with the Japanese line first, where the others use G. Entry
// 5 is an ordinary one-word gap, "hearing", rather than a starred ordering item. As a result, no
// q5a4 key is a full sentence; each is one option's text. Entry 27 shows the SS rule: the key "a
// lot of homework" equals choice 4 minus its leading "4, " and the column spacing.
const std::array<BankEntry, 30> q5a4 = {{
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "雨が降るといけないから、傘を持って行きなさい。",
      "Take an umbrella with you (  ) it rains.",
      "1, unless    2, as soon as    3, so that    4, in case"},
     "in case"},  // JE
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "彼は昨日からずっとその本を読んでいる。",
      "He (  ) the book since yesterday.",
      "1, reads    2, is reading    3, was reading    4, has been reading"},
     "has been reading"},  // JE
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "I am not (  ) to lift this heavy box.",
      "私はこの重い箱を持ち上げられるほど力が強くない。",
      "1, enough strong    2, so strong    3, very strong    4, strong enough"},
     "strong enough"},  // G
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( warm ) の",
      "      場合と同じものを選べ。",
      "1, worker    2, farmer    3, further    4, morning",
      ""},
     "morning"},  // T
    {{"＜５＞空所を補うのに最も適切なものを選べ。",
      "On (  ) the news, she burst into tears.",
      "1, hear    2, heard    3, to hear    4, hearing",
      ""},
     "hearing"},  // S
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( sign ) の",
      "      場合と同じものを選べ。",
      "1, distance    2, limit    3, visit    4, climate",
      ""},
     "climate"},  // T
    {{"＜５＞次のうち、第１アクセントのある母音の発音が ( bread ) の",
      "      場合と同じものを選べ。",
      "1, meaning    2, peaceful    3, season    4, pleasure",
      ""},
     "pleasure"},  // T
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, interesting    2, different    3, daughter    4, bycicle",
      "",
      ""},
     "bycicle"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, island    2, answer    3, listen    4, excercise",
      "",
      ""},
     "excercise"},  // C
    {{"＜５＞次のうち、Spelling が間違っているものを選べ。",
      "1, character    2, chocolate    3, calendar    4, carreer",
      "",
      ""},
     "carreer"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, mispell    2, recomendation    3, harrass    4, pronunciation",
      "",
      ""},
     "pronunciation"},  // C
    {{"＜５＞次のうち、Spelling が正しいものを選べ。",
      "1, vaccum    2, neice    3, libary    4, guarantee",
      "",
      ""},
     "guarantee"},  // C
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a person who studies the stars, the planets and other objects",
      "in space",
      "1, astronaut    2, meteorologist    3, biologist    4, astronomer"},
     "astronomer"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "the money that you pay to travel on a bus, a train or a plane,",
      "or in a taxi",
      "1, fee    2, tax    3, salary    4, fare"},
     "fare"},  // L
    {{"＜５＞ 次の説明に相当するものを選べ。",
      "a place where sick or injured people are given medical care",
      "1, pharmacy    2, school    3, factory    4, hospital",
      ""},
     "hospital"},  // S
    {{"＜５＞ verdict の意味を選べ。",
      "１　勝利　　　２　美徳　　　３　詩　　　４　評決",
      "",
      ""},
     "評決"},  // C
    {{"＜５＞ vinegar の意味を選べ。",
      "１　ぶどう園　　　２　野菜　　　３　毒　　　４　酢",
      "",
      ""},
     "酢"},  // C
    {{"＜５＞ jaw の意味を選べ。",
      "１　旅　　　２　瓶　　　３　喜び　　　４　あご",
      "",
      ""},
     "あご"},  // C
    {{"＜５＞ urban の意味を選べ。",
      "１　緊急の　　　２　有用な　　　３　普通の　　　４　都市の",
      "",
      ""},
     "都市の"},  // C
    {{"＜５＞ yolk の意味を選べ。",
      "１　冗談　　　２　酵母　　　３　若者　　　４　黄身",
      "",
      ""},
     "黄身"},  // C
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "My father gave up (  ) three years ago.",
      "1, smoke    2, to smoke    3, smoked    4, smoking",
      ""},
     "smoking"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Look at the mountain (  ) top is covered with snow.",
      "1, which    2, that    3, what    4, whose",
      ""},
     "whose"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "I haven't seen him (  ) ages.",
      "1, since    2, during    3, from    4, for",
      ""},
     "for"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Don't leave the water (  ) while you brush your teeth.",
      "1, run    2, to run    3, ran    4, running",
      ""},
     "running"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "When I was a child, I (  ) often go fishing with my father.",
      "1, will    2, was    3, should    4, would",
      ""},
     "would"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "Milk is made (  ) butter and cheese.",
      "1, of    2, from    3, by    4, into",
      ""},
     "into"},  // S
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "We have (  ) this week.",
      "1, many homeworks         2, a lot of homeworks    ",
      "3, many homework          4, a lot of homework"},
     "a lot of homework"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "The letter (  ) yesterday was from my aunt.",
      "1, that I receiving         2, what I received    ",
      "3, which received           4, I received"},
     "I received"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "He asked me (  ).",
      "1, where was I going         2, where am I going    ",
      "3, where going I was         4, where I was going"},
     "where I was going"},  // SS
    {{"＜５＞次の英文の（　）に入る最も適切なものを選べ。",
      "She is proud of her son (  ) a doctor.",
      "彼女は息子が医者であることを誇りにしている。",
      "1, is    2, be    3, to be    4, being"},
     "being"},  // G
}};

}  // namespace job::bank_data
