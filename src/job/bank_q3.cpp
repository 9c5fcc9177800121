/*
 * Defines four constant 30-entry question banks, q3a1 to q3a4, for question 3, using the BankEntry
 * type from job/question_bank.h. Each entry is a brace-initialised pair: an inner group of four
 * display strings, then the expected answer string. Every entry fills all four string slots, and
 * an unused slot holds an empty string, so a reader of the entry sees a fixed four-line shape. The
 * first string always opens with the ＜３＞ marker and the instruction. The answer string repeats the
 * text of the correct choice without its number prefix, or for some entries it gives a whole
 * English sentence.
 */
#include "job/question_bank.h"

namespace job::bank_data {
// Question 3 of the job quiz.  In every sub-bank:
//   entries 1-15  which letters are sounded differently (oa, ch, ed, ...),
//                 then by sub-bank: two words that sound the same, the
//                 meaning of a phrase in ( ), the one word missing from a
//                 set of words to put in order, the word for the "*" gap,
//                 and fill-in-the-blank;
//   entries 16-20 Japanese meaning of a word (n-r);
//   entries 21-30 fill-in-the-blank.
// Layout of each entry after its key: S sentence, SS sentence + split
// choices, G sentence + translation, JE Japanese + English, L long text,
// C choices only, TS two-line instruction + split choices.

const std::array<BankEntry, 30> q3a1 = {{
    // 1
    {{"＜３＞次のうち、ea の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, beneath    2, breath    3, health    4, weather",
      "",
      ""},
     "beneath"},  // C
    // 2
    {{"＜３＞次のうち、ou の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, mountain    2, country    3, cousin    4, trouble",
      "",
      ""},
     "mountain"},  // C
    // 3
    {{"＜３＞次のうち、ch の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, cheap    2, chemistry    3, school    4, ache",
      "",
      ""},
     "cheap"},  // C
    // 4
    {{"＜３＞次のうち、i の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, listen    2, climb    3, island    4, library",
      "",
      ""},
     "listen"},  // C
    // 5
    {{"＜３＞次のうち、th の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, smooth    2, method    3, thousand    4, healthy",
      "",
      ""},
     "smooth"},  // C
    // 6
    {{"＜３＞次のうち、o の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, move    2, love    3, glove    4, above",
      "",
      ""},
     "move"},  // C
    // 7
    {{"＜３＞次のうち、ed の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, stopped    2, wanted    3, needed    4, decided",
      "",
      ""},
     "stopped"},  // C
    // 8
    {{"＜３＞次のうち、ei の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, eight    2, receive    3, ceiling    4, seize",
      "",
      ""},
     "eight"},  // C
    // 9
    {{"＜３＞次のうち、ew の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, sew    2, crew    3, flew    4, chew",
      "",
      ""},
     "sew"},  // C
    // 10
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "The concert was ( called off ) because the singer was sick.",
      "1, canceled    2, continued    3, finished    4, watched",
      ""},
     "canceled"},  // S
    // 11
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "I could not ( make out ) what he was saying.",
      "1, understand    2, agree with    3, remember    4, repeat",
      ""},
     "understand"},  // S
    // 12
    {{"＜３＞( )内の語を並べ換えて英訳するには１語足りない。それはどれか。",
      "私は彼に車を修理してもらった。",
      "( my / had / car / I / him )",
      "1, repair    2, to    3, repaired    4, by"},
     "I had him repair my car."},  // JE
    // 13
    {{"＜３＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "彼女は私に傘を持っていくように言った。",
      "She (  )( * )(  )(  ) an umbrella.",
      "1, me    2, take    3, told    4, to"},
     "She told me to take an umbrella."},  // JE
    // 14
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I would rather read a book than (  ) TV tonight.",
      "1, watch    2, watching    3, to watch    4, watched",
      ""},
     "watch"},  // S
    // 15
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) I a bird, I would fly to you.",
      "もし私が鳥なら、あなたのところへ飛んでいくのに。",
      "1, Were    2, Had    3, Should    4, Did"},
     "Were"},  // G
    // 16
    {{"＜３＞ neglect の意味を選べ。",
      "１　怠る　　　２　促す　　　３　誇る　　　４　蓄える",
      "",
      ""},
     "怠る"},  // C
    // 17
    {{"＜３＞ obstacle の意味を選べ。",
      "１　障害物　　　２　避難所　　　３　記念碑　　　４　見積もり",
      "",
      ""},
     "障害物"},  // C
    // 18
    {{"＜３＞ pedestrian の意味を選べ。",
      "１　歩行者　　　２　乗客　　　３　観客　　　４　巡礼者",
      "",
      ""},
     "歩行者"},  // C
    // 19
    {{"＜３＞ quarrel の意味を選べ。",
      "１　口論　　　２　謝罪　　　３　冗談　　　４　交渉",
      "",
      ""},
     "口論"},  // C
    // 20
    {{"＜３＞ reluctant の意味を選べ。",
      "１　気が進まない　　　２　頼もしい　　　３　落ち着いた　　　４　熱心な",
      "",
      ""},
     "気が進まない"},  // C
    // 21
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "It goes without (  ) that health is important.",
      "1, saying    2, to saying    3, say    4, said",
      ""},
     "saying"},  // S
    // 22
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Not only the students but also the teacher (  ) tired.",
      "生徒たちだけでなく先生も疲れていた。",
      "1, was    2, were    3, are    4, have been"},
     "was"},  // G
    // 23
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'm sorry. I (  ) you were waiting for me.",
      "1, didn't know         2, haven't known      ",
      "3, am not knowing      4, hadn't been knowing"},
     "didn't know"},  // SS
    // 24
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Some people like summer, and (  ) like winter.",
      "1, others    2, the other    3, another    4, other",
      ""},
     "others"},  // S
    // 25
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "He is not so much a scholar (  ) a writer.",
      "彼は学者というよりむしろ作家だ。",
      "1, as    2, than    3, but    4, so"},
     "as"},  // G
    // 26
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'll stay here for (  ) three days.",
      "1, another       2, other",
      "3, the others    4, more"},
     "another"},  // SS
    // 27
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Not until he lost his health (  ) he realize its value.",
      "1, did    2, had    3, was    4, does",
      ""},
     "did"},  // S
    // 28
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: Do you know (  ) the next train for Kyoto leaves?",
      "B: Yes, at ten thirty. You still have twenty minutes.",
      "1, when    2, where    3, which    4, that"},
     "when"},  // L
    // 29
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) you start something, you must finish it.",
      "いったん始めたら、最後までやり通さなければならない。",
      "1, Once    2, Until    3, Unless    4, Before"},
     "Once"},  // G
    // 30
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Both Tom and his sister (  ) good at swimming.",
      "1, are    2, is    3, was    4, has been",
      ""},
     "are"},  // S
}};

// In this bank, entries 1-9 test pronunciation, entry 10 asks for a pair of words that sound the
// same, entries 11-12 ask for a phrase meaning, entry 13 asks for the missing word, and entries
// 14-15 are gap fills. Entry 10 is the two-line TS case: the instruction breaks off in the first
// string, the second string continues it after six spaces, and its four choices are split over the
// third and fourth strings. Its key "right - write" is choice 2 with "2, " removed. In entry 4 the
// key "loose" is choice 2, so the correct choice is not always choice 1.
const std::array<BankEntry, 30> q3a2 = {{
    // 1
    {{"＜３＞次のうち、ea の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, great    2, bread    3, break    4, steak",
      "",
      ""},
     "bread"},  // C
    // 2
    {{"＜３＞次のうち、ou の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, soup    2, shout    3, group    4, youth",
      "",
      ""},
     "shout"},  // C
    // 3
    {{"＜３＞次のうち、ch の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, chef    2, chemical    3, machine    4, parachute",
      "",
      ""},
     "chemical"},  // C
    // 4
    {{"＜３＞次のうち、s の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, lose    2, loose    3, choose    4, rose",
      "",
      ""},
     "loose"},  // C
    // 5
    {{"＜３＞次のうち、a の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, danger    2, anger    3, ancient    4, change",
      "",
      ""},
     "anger"},  // C
    // 6
    {{"＜３＞次のうち、gh の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, cough    2, bought    3, rough    4, enough",
      "",
      ""},
     "bought"},  // C
    // 7
    {{"＜３＞次のうち、o の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, most    2, cost    3, post    4, host",
      "",
      ""},
     "cost"},  // C
    // 8
    {{"＜３＞次のうち、ai の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, paid    2, said    3, rain    4, afraid",
      "",
      ""},
     "said"},  // C
    // 9
    {{"＜３＞次のうち、g の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, gentle    2, gift    3, giant    4, energy",
      "",
      ""},
     "gift"},  // C
    // 10
    {{"＜３＞次の語の組み合わせのうち、２語の発音が全く同じものを",
      "      選べ。",
      "1, walk - work      2, right - write",
      "3, bought - boat    4, hard - heard"},
     "right - write"},  // TS
    // 11
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "It took her a long time to ( get over ) her illness.",
      "1, complain of    2, overcome    3, report    4, forget",
      ""},
     "overcome"},  // S
    // 12
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "She ( gave up ) her dream of becoming a singer.",
      "1, followed    2, abandoned    3, shared    4, explained",
      ""},
     "abandoned"},  // S
    // 13
    {{"＜３＞( )内の語を並べ換えて英訳するには１語足りない。それはどれか。",
      "彼はまるで何でも知っているかのように話す。",
      "( as / everything / he / knew / talks / he )",
      "1, well    2, if    3, so    4, for"},
     "He talks as if he knew everything."},  // JE
    // 14
    {{"＜３＞次の英文の（　）内に入る最も適切なものを選べ。",
      "She gave me a useful (  ) of advice.",
      "1, cup    2, piece    3, sheet    4, glass",
      ""},
     "piece"},  // S
    // 15
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) rich are not always happy.",
      "金持ちが必ずしも幸せとは限らない。",
      "1, A    2, The    3, All    4, Those"},
     "The"},  // G
    // 16
    {{"＜３＞ nephew の意味を選べ。",
      "１　姪　　　２　甥　　　３　叔父　　　４　孫",
      "",
      ""},
     "甥"},  // C
    // 17
    {{"＜３＞ occupation の意味を選べ。",
      "１　娯楽　　　２　職業　　　３　教育　　　４　住所",
      "",
      ""},
     "職業"},  // C
    // 18
    {{"＜３＞ permanent の意味を選べ。",
      "１　一時的な　　　２　永久的な　　　３　急な　　　４　巧妙な",
      "",
      ""},
     "永久的な"},  // C
    // 19
    {{"＜３＞ recipe の意味を選べ。",
      "１　領収書　　　２　調理法　　　３　食器　　　４　招待状",
      "",
      ""},
     "調理法"},  // C
    // 20
    {{"＜３＞ nutrition の意味を選べ。",
      "１　消化　　　２　栄養　　　３　食欲　　　４　睡眠",
      "",
      ""},
     "栄養"},  // C
    // 21
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "If it (  ) tomorrow, we will stay at home.",
      "1, will rain    2, rains    3, rained    4, would rain",
      ""},
     "rains"},  // S
    // 22
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "She (  ) lives in this town. She moved to Osaka last year.",
      "1, not longer    2, no longer",
      "3, any longer    4, never longer"},
     "no longer"},  // SS
    // 23
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "She was (  ) on the sofa when I came home.",
      "私が帰宅したとき、彼女はソファーで横になっていた。",
      "1, laying    2, lying    3, lain    4, lied"},
     "lying"},  // G
    // 24
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "How come (  ) late again?",
      "1, are you    2, you are    3, were you    4, did you",
      ""},
     "you are"},  // S
    // 25
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "If I had taken the first train, I (  ) in time for the meeting.",
      "1, will be        2, would have been",
      "3, have been      4, had been       "},
     "would have been"},  // SS
    // 26
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Don't wake the (  ) baby.",
      "眠っている赤ちゃんを起こさないで。",
      "1, slept    2, sleeping    3, asleep    4, sleepily"},
     "sleeping"},  // G
    // 27
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "She speaks English (  ) than her brother.",
      "1, good    2, better    3, well    4, best",
      ""},
     "better"},  // S
    // 28
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I want to eat (  ) tonight.",
      "1, hot something    2, something hot",
      "3, hot anything     4, a hot something"},
     "something hot"},  // SS
    // 29
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "You (  ) have seen him there. He was in Tokyo then.",
      "あなたがそこで彼を見たはずがない。彼はその時東京にいたのだから。",
      "1, must    2, can't    3, should    4, may"},
     "can't"},  // G
    // 30
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Canada is the (  ) largest country in the world.",
      "1, two    2, second    3, twice    4, double",
      ""},
     "second"},  // S
}};

const std::array<BankEntry, 30> q3a3 = {{
    // 1
    {{"＜３＞次のうち、ear の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, earth    2, learn    3, heart    4, heard",
      "",
      ""},
     "heart"},  // C
    // 2
    {{"＜３＞次のうち、ow の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, allow    2, crowd    3, bowl    4, towel",
      "",
      ""},
     "bowl"},  // C
    // 3
    {{"＜３＞次のうち、th の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, mother    2, gather    3, author    4, northern",
      "",
      ""},
     "author"},  // C
    // 4
    {{"＜３＞次のうち、u の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, bush    2, butcher    3, button    4, cushion",
      "",
      ""},
     "button"},  // C
    // 5
    {{"＜３＞次のうち、ed の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, looked    2, washed    3, played    4, kissed",
      "",
      ""},
     "played"},  // C
    // 6
    {{"＜３＞次のうち、ie の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, believe    2, field    3, friend    4, piece",
      "",
      ""},
     "friend"},  // C
    // 7
    {{"＜３＞次のうち、x の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, exam    2, exist    3, expect    4, example",
      "",
      ""},
     "expect"},  // C
    // 8
    {{"＜３＞次のうち、or の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, worse    2, worth    3, sword    4, worship",
      "",
      ""},
     "sword"},  // C
    // 9
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "We must ( carry out ) the plan at once.",
      "1, change    2, explain    3, execute    4, cancel",
      ""},
     "execute"},  // S
    // 10
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "She ( brought up ) three children by herself.",
      "1, taught    2, adopted    3, raised    4, left",
      ""},
     "raised"},  // S
    // 11
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "Everyone on the team ( looks up to ) the captain.",
      "1, is afraid of    2, laughs at",
      "3, respects        4, takes care of"},
     "respects"},  // SS
    // 12
    {{"＜３＞( )内の語を並べ換えて英訳するには１語足りない。それはどれか。",
      "その知らせを聞いて彼女はとても喜んだ。",
      "( news / very / was / she / the / to / happy )",
      "1, listen    2, heard    3, hear    4, hearing"},
     "She was very happy to hear the news."},  // JE
    // 13
    {{"＜３＞空所を埋めるとき、* の箇所に入るものを選べ。",
      "この町を訪れるのは今回が初めてです。",
      "This is the (  )(  )( * )(  ) visited this town.",
      "1, have    2, time    3, I    4, first"},
     "This is the first time I have visited this town."},  // JE
    // 14
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Would you mind (  ) the door?",
      "1, to close    2, close    3, closing    4, closed",
      ""},
     "closing"},  // S
    // 15
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) from a distance, the rock looks like a human face.",
      "遠くから見ると、その岩は人の顔のように見える。",
      "1, Seeing    2, To see    3, Seen    4, Having seen"},
     "Seen"},  // G
    // 16
    {{"＜３＞ orphan の意味を選べ。",
      "１　迷子　　　２　捕虜　　　３　孤児　　　４　難民",
      "",
      ""},
     "孤児"},  // C
    // 17
    {{"＜３＞ opponent の意味を選べ。",
      "１　支持者　　　２　チームメイト　　　３　対戦相手　　　４　同僚",
      "",
      ""},
     "対戦相手"},  // C
    // 18
    {{"＜３＞ pollution の意味を選べ。",
      "１　人口　　　２　政治　　　３　汚染　　　４　投票",
      "",
      ""},
     "汚染"},  // C
    // 19
    {{"＜３＞ precious の意味を選べ。",
      "１　正確な　　　２　以前の　　　３　貴重な　　　４　危険な",
      "",
      ""},
     "貴重な"},  // C
    // 20
    {{"＜３＞ remedy の意味を選べ。",
      "１　症状　　　２　記憶　　　３　治療法　　　４　報酬",
      "",
      ""},
     "治療法"},  // C
    // 21
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "The festival will be held (  ) May 5.",
      "1, in    2, at    3, on    4, for",
      ""},
     "on"},  // S
    // 22
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "All you have to do is (  ) your best.",
      "君は全力を尽くしさえすればよい。",
      "1, doing    2, done    3, do    4, did"},
     "do"},  // G
    // 23
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "This town is known (  ) its hot springs.",
      "1, as    2, to    3, for    4, with",
      ""},
     "for"},  // S
    // 24
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) I had more time!",
      "1, If so      2, Only if",
      "3, If only    4, Even if"},
     "If only"},  // SS
    // 25
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Nara is a city (  ) many tourists visit every year.",
      "1, where    2, in which    3, which    4, what",
      ""},
     "which"},  // S
    // 26
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "You cannot be (  ) careful when you drive.",
      "車を運転するときは、いくら注意してもしすぎることはない。",
      "1, very    2, so    3, too    4, enough"},
     "too"},  // G
    // 27
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I have lived in this city (  ) I was ten.",
      "1, when    2, for    3, since    4, until",
      ""},
     "since"},  // S
    // 28
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "Ms. Sato, who had taught English at our school for thirty years,",
      "retired last spring, (  ) made all her students very sad.",
      "1, that    2, what    3, which    4, it"},
     "which"},  // L
    // 29
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "He got angry because he was kept (  ) for an hour.",
      "1, wait    2, to wait    3, waiting    4, waited",
      ""},
     "waiting"},  // S
    // 30
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "He has no (  ) than a thousand yen with him.",
      "彼は千円しか持っていない。",
      "1, less    2, fewer    3, more    4, much"},
     "more"},  // G
}};

// In this bank, entries 1-9 test pronunciation and entry 10 asks for a homophone pair in the TS
// layout. Its fourth string ends "4, weak - week  " with two padding spaces that keep the columns
// aligned, while the key "weak - week" has none. So the key matches the choice only after trailing
// spaces are removed. Entries 11-12 ask for a phrase meaning. In entry 13 the key is the full
// sentence "Nobody knows why he was late." and not the word "why". Entries 16-20 use full-width
// digits and ideographic spaces, and each key is a Japanese word taken from that line.
const std::array<BankEntry, 30> q3a4 = {{
    // 1
    {{"＜３＞次のうち、oo の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, cook    2, foot    3, wool    4, blood",
      "",
      ""},
     "blood"},  // C
    // 2
    {{"＜３＞次のうち、s の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, pleasure    2, usual    3, decision    4, ensure",
      "",
      ""},
     "ensure"},  // C
    // 3
    {{"＜３＞次のうち、o の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, oven    2, honey    3, month    4, hotel",
      "",
      ""},
     "hotel"},  // C
    // 4
    {{"＜３＞次のうち、ey の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, they    2, obey    3, prey    4, key",
      "",
      ""},
     "key"},  // C
    // 5
    {{"＜３＞次のうち、au の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, autumn    2, daughter    3, pause    4, laugh",
      "",
      ""},
     "laugh"},  // C
    // 6
    {{"＜３＞次のうち、c の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, ocean    2, special    3, social    4, recent",
      "",
      ""},
     "recent"},  // C
    // 7
    {{"＜３＞次のうち、ar の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, warm    2, quarter    3, award    4, farm",
      "",
      ""},
     "farm"},  // C
    // 8
    {{"＜３＞次のうち、ui の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, build    2, guilty    3, biscuit    4, suit",
      "",
      ""},
     "suit"},  // C
    // 9
    {{"＜３＞次のうち、oa の部分の発音が他の３つの場合と異なるものを選べ。",
      "1, loaf    2, coast    3, throat    4, abroad",
      "",
      ""},
     "abroad"},  // C
    // 10
    {{"＜３＞次の語の組み合わせのうち、２語の発音が全く同じものを",
      "      選べ。",
      "1, hole - hall       2, coat - caught",
      "3, bird - bored      4, weak - week  "},
     "weak - week"},  // TS
    // 11
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "You should not ( look down on ) people who are poor.",
      "1, respect    2, trust    3, avoid    4, despise",
      ""},
     "despise"},  // S
    // 12
    {{"＜３＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "The dove ( stands for ) peace.",
      "1, celebrates    2, guarantees    3, protects    4, represents",
      ""},
     "represents"},  // S
    // 13
    {{"＜３＞( )内の語を並べ換えて英訳するには１語足りない。それはどれか。",
      "彼がなぜ遅れたのか誰も知らない。",
      "( late / he / knows / was / nobody )",
      "1, what    2, which    3, whose    4, why"},
     "Nobody knows why he was late."},  // JE
    // 14
    {{"＜３＞次の英文の（　）内に入る最も適切なものを選べ。",
      "When it comes (  ) English, she is the best in our class.",
      "1, for    2, at    3, in    4, to",
      ""},
     "to"},  // S
    // 15
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "The train is (  ) to leave. Hurry up!",
      "電車はまさに出発しようとしている。急いで！",
      "1, almost    2, near    3, close    4, about"},
     "about"},  // G
    // 16
    {{"＜３＞ nod の意味を選べ。",
      "１　ささやく　　　２　叫ぶ　　　３　ほほえむ　　　４　うなずく",
      "",
      ""},
     "うなずく"},  // C
    // 17
    {{"＜３＞ primitive の意味を選べ。",
      "１　私的な　　　２　主要な　　　３　優先的な　　　４　原始的な",
      "",
      ""},
     "原始的な"},  // C
    // 18
    {{"＜３＞ proverb の意味を選べ。",
      "１　予言　　　２　証拠　　　３　物語の教訓　　　４　ことわざ",
      "",
      ""},
     "ことわざ"},  // C
    // 19
    {{"＜３＞ rapid の意味を選べ。",
      "１　まれな　　　２　粗い　　　３　広大な　　　４　急速な",
      "",
      ""},
     "急速な"},  // C
    // 20
    {{"＜３＞ resign の意味を選べ。",
      "１　署名する　　　２　設計する　　　３　抵抗する　　　４　辞職する",
      "",
      ""},
     "辞職する"},  // C
    // 21
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "They never meet (  ) quarreling.",
      "1, with    2, by    3, besides    4, without",
      ""},
     "without"},  // S
    // 22
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I was spoken (  ) by a stranger on the train.",
      "1, by    2, with",
      "3, at    4, to"},
     "to"},  // SS
    // 23
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) it not been for the map, we would have lost our way.",
      "その地図がなかったら、私たちは道に迷っていただろう。",
      "1, Were    2, If    3, Should    4, Had"},
     "Had"},  // G
    // 24
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "This river is dangerous to swim (  ).",
      "1, on    2, at    3, to    4, in",
      ""},
     "in"},  // S
    // 25
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "It will not be long (  ) spring comes.",
      "1, after     2, since",
      "3, unless    4, before"},
     "before"},  // SS
    // 26
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "She is the last person (  ) would break a promise.",
      "1, whom    2, whose    3, what    4, who",
      ""},
     "who"},  // S
    // 27
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: I'm afraid I've broken your cup. I'm really sorry.",
      "B: (  ). It was an old one anyway.",
      "1, Thank you    2, Go ahead    3, Here you are    4, That's all right"},
     "That's all right"},  // L
    // 28
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "I could (  ) hear him because of the noise.",
      "1, hard    2, harder    3, hardest    4, hardly",
      ""},
     "hardly"},  // S
    // 29
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "My father (  ) a lot since he retired.",
      "1, changes           2, had changed",
      "3, was changing      4, has changed"},
     "has changed"},  // SS
    // 30
    {{"＜３＞次の英文の（　）に入る最も適切なものを選べ。",
      "No other mountain in Japan is (  ) Mt. Fuji.",
      "日本には富士山ほど高い山はない。",
      "1, higher    2, highest    3, as high    4, as high as"},
     "as high as"},  // G
}};

}  // namespace job::bank_data
