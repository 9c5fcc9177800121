/*
 * Holds the fixed answer bank for question 2 as four parallel arrays of thirty BankEntry records,
 * one array for each correct choice number. Each record pairs four display strings with the
 * expected answer. The first string is the instruction marked ＜２＞, and the other three carry the
 * stem, a Japanese translation, dialogue lines or the numbered choices, with unused slots left
 * empty. The answer is the exact text of the correct choice, without its number and separator, so
 * its spelling, capitals and punctuation must match the choice line. The trailing letter on each
 * record matches its layout: S has the stem then the choices, SS splits the choices over two
 * strings, G puts a translation between stem and choices, C starts with the choices, and L uses
 * two dialogue lines before the choices.
 */
#include "job/question_bank.h"

namespace job::bank_data {

// Question 2: entries 1-15 mix grammar blanks, usage, stress, odd-one-out
// and meaning items; 16-20 are word meanings; 21-30 grammar blanks.
// In qNaK choice K is right.

const std::array<BankEntry, 30> q2a1 = {{
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I'll be back (  ) an hour.",
      "1, in    2, since    3, at    4, until",
      ""},
     "in"},  // S
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "I ( want ) to see the movie again.",
      "1, enjoy    2, hope    3, wish    4, plan",
      ""},
     "enjoy"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) you hurry, you'll miss the last train.",
      "急がないと、終電に乗り遅れますよ。",
      "1, Unless    2, If    3, When    4, Because"},
     "Unless"},  // G
    {{"＜２＞次の英文の（　）内に入れるのに不適切なものを選べ。",
      "(  ) it was raining, we went out for a walk.",
      "1, Despite    2, Though    3, Although    4, Even though",
      ""},
     "Despite"},  // S
    {{"＜２＞次のうち、他の３つと全く異質の意味をもつ単語を選べ。",
      "1, hammer    2, lettuce    3, cabbage    4, spinach",
      "",
      ""},
     "hammer"},  // C
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She has a lot of books, (  ) are written in English.",
      "1, most of which    2, most of them    ",
      "3, most of that     4, which most"},
     "most of which"},  // SS
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "I ( came across ) an old friend at the station yesterday.",
      "1, met by chance      2, waited for    ",
      "3, said goodbye to    4, looked for"},
     "met by chance"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Let's go shopping, (  )?",
      "1, shall we    2, will you    3, don't we    4, won't we",
      ""},
     "shall we"},  // S
    {{"＜２＞（　）内の語と、最も強い強勢の発音が同じものを選べ。",
      "( machine )",
      "1, police    2, engine    3, famous    4, river",
      ""},
     "police"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "It is about time you (  ) to bed.",
      "もうそろそろ寝る時間ですよ。",
      "1, went    2, go    3, will go    4, have gone"},
     "went"},  // G
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "We ( discussed ) the problem for hours.",
      "1, talked    2, considered    3, examined    4, studied",
      ""},
     "talked"},  // S
    {{"＜２＞次の英文の（　）内に入れるのに不適切なものを選べ。",
      "She speaks English (  ) well.",
      "1, much    2, very    3, really    4, quite",
      ""},
     "much"},  // S
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She came into the room (  ) a letter in her hand.",
      "1, with    2, by    3, for    4, on",
      ""},
     "with"},  // S
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "We had to ( put off ) the game because of the rain.",
      "1, postpone    2, cancel    3, continue    4, win",
      ""},
     "postpone"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: Which would you like, coffee or tea?",
      "B: (  ) will do. I'm not particular.",
      "1, Either    2, Both    3, Neither    4, All"},
     "Either"},  // L
    {{"＜２＞ generous の意味を選べ。",
      "１　気前のよい　　　２　けちな　　　３　好奇心の強い　　　４　退屈な",
      "",
      ""},
     "気前のよい"},  // C
    {{"＜２＞ harvest の意味を選べ。",
      "１　収穫　　　２　種まき　　　３　肥料　　　４　天候",
      "",
      ""},
     "収穫"},  // C
    {{"＜２＞ ignore の意味を選べ。",
      "１　無視する　　　２　知らせる　　　３　許す　　　４　加える",
      "",
      ""},
     "無視する"},  // C
    {{"＜２＞ leisure の意味を選べ。",
      "１　余暇　　　２　喜び　　　３　測定　　　４　宝",
      "",
      ""},
     "余暇"},  // C
    {{"＜２＞ merchant の意味を選べ。",
      "１　商人　　　２　漁師　　　３　農夫　　　４　兵士",
      "",
      ""},
     "商人"},  // C
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He is good (  ) playing tennis.",
      "1, at    2, in    3, for    4, on",
      ""},
     "at"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) hard he may try, he won't be able to finish it in a day.",
      "どんなに一生懸命やっても、彼はそれを１日では終えられないだろう。",
      "1, However    2, Whatever    3, Although    4, No matter"},
     "However"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The hotel (  ) we stayed last summer was near the sea.",
      "1, at which    2, which    3, what    4, whose",
      ""},
     "at which"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "She got her brother (  ) her homework.",
      "1, to help her with    2, help her with    ",
      "3, to help her at      4, helped her with"},
     "to help her with"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He is the last person (  ) tell a lie.",
      "1, to    2, who    3, that    4, for",
      ""},
     "to"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Tom is (  ) taller of the two boys.",
      "トムは２人の少年のうち、背の高いほうだ。",
      "1, the    2, a    3, more    4, much"},
     "the"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "My brother is three years (  ) to me.",
      "1, senior    2, older    3, elder    4, more",
      ""},
     "senior"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The teacher told us (  ) in the library.",
      "1, not to talk    2, to not talking    ",
      "3, not talking    4, don't talk"},
     "not to talk"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) his help, I could not have finished the work.",
      "彼の助けがなかったら、私はその仕事を終えられなかっただろう。",
      "1, Without    2, With    3, Unless    4, If"},
     "Without"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'd like to have a room (  ) a view of the sea.",
      "1, with    2, of    3, for    4, by",
      ""},
     "with"},  // S
}};

// Every record here has choice 2 as its answer. For example, the first record offers "1, started
// 2, quit    3, continued    4, tried", so its answer is "quit", and the stress item for ( hotel )
// answers "connect", which is also listed second. SS records split the choices over two strings
// and pad them with spaces for alignment. In the "( necessary )" record, choice 2 reads "probable
// " with trailing spaces, but the answer is stored as just "probable". Answers keep apostrophes
// and case exactly as shown in the choices, as in "That's OK".
const std::array<BankEntry, 30> q2a2 = {{
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "He ( gave up ) smoking last year.",
      "1, started    2, quit    3, continued    4, tried",
      ""},
     "quit"},  // S
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I prefer tea (  ) coffee.",
      "1, than    2, to    3, from    4, with",
      ""},
     "to"},  // S
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "She ( finished ) writing the report.",
      "1, stopped    2, decided    3, avoided    4, kept",
      ""},
     "decided"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I would have gone with you if I (  ) time.",
      "時間があったら、あなたと一緒に行ったのに。",
      "1, have    2, had had    3, would have    4, have had"},
     "had had"},  // G
    {{"＜２＞（　）内の語と、最も強い強勢の発音が同じものを選べ。",
      "( hotel )",
      "1, control    2, connect    3, polite    4, complete",
      ""},
     "connect"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He will (  ) able to swim next year.",
      "1, can    2, be    3, have    4, being",
      ""},
     "be"},  // S
    {{"＜２＞次のうち、他の３つと全く異質の意味を持つ単語を選べ。",
      "1, lion    2, tulip    3, tiger    4, wolf",
      "",
      ""},
     "tulip"},  // C
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "Please ( look after ) my dog while I'm away.",
      "1, look for    2, take care of    ",
      "3, look at     4, get rid of"},
     "take care of"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "She was born (  ) the morning of May 5.",
      "1, in    2, on    3, at    4, by",
      ""},
     "on"},  // S
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "I have never seen (  ) a beautiful sunset.",
      "こんなに美しい夕日は見たことがない。",
      "1, so    2, such    3, very    4, too"},
     "such"},  // G
    {{"＜２＞次の英文の（　）内に入れるのに不適切なものを選べ。",
      "He went to bed early (  ) he was tired.",
      "1, because    2, despite    3, since    4, as",
      ""},
     "despite"},  // S
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "She ( takes after ) her mother.",
      "1, looks after    2, resembles    3, obeys    4, respects",
      ""},
     "resembles"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He hurried to the station, (  ) to find the train had already left.",
      "1, and    2, only    3, but    4, so",
      ""},
     "only"},  // S
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "It is ( necessary ) for you to go there at once.",
      "1, important    2, probable    ",
      "3, easy         4, dangerous"},
     "probable"},  // SS
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "A: I'm sorry I'm late.",
      "B: (  ). The meeting hasn't started yet.",
      "1, Thank you    2, That's OK    3, You're welcome    4, Yes, you are"},
     "That's OK"},  // L
    {{"＜２＞ glance の意味を選べ。",
      "１　にらむ　　　２　ちらりと見る　　　３　見つめる　　　４　じろじろ見る",
      "",
      ""},
     "ちらりと見る"},  // C
    {{"＜２＞ hesitate の意味を選べ。",
      "１　急ぐ　　　２　ためらう　　　３　憎む　　　４　引き受ける",
      "",
      ""},
     "ためらう"},  // C
    {{"＜２＞ income の意味を選べ。",
      "１　支出　　　２　収入　　　３　税金　　　４　貯金",
      "",
      ""},
     "収入"},  // C
    {{"＜２＞ liberty の意味を選べ。",
      "１　図書館　　　２　自由　　　３　平和　　　４　責任",
      "",
      ""},
     "自由"},  // C
    {{"＜２＞ moist の意味を選べ。",
      "１　乾いた　　　２　湿った　　　３　熱い　　　４　鋭い",
      "",
      ""},
     "湿った"},  // C
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The man (  ) by the police yesterday was innocent.",
      "1, arresting    2, arrested    3, to arrest    4, arrests",
      ""},
     "arrested"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I can't afford (  ) a new car.",
      "私には新車を買う余裕がない。",
      "1, for buying    2, to buy    3, buy    4, bought"},
     "to buy"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) you have any questions, please ask me.",
      "1, Had    2, Should    3, Were    4, Did",
      ""},
     "Should"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "This is (  ) I have ever seen.",
      "1, the more exciting game    2, the most exciting game    ",
      "3, most exciting game        4, a most exciting game"},
     "the most exciting game"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I don't know (  ) to do next.",
      "1, how    2, what    3, why    4, whether",
      ""},
     "what"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "There is no (  ) what will happen tomorrow.",
      "明日何が起こるかはわからない。",
      "1, know    2, knowing    3, known    4, to know"},
     "knowing"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Two thirds of the students (  ) girls.",
      "1, is    2, are    3, was    4, be",
      ""},
     "are"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'll give this book to (  ) wants it.",
      "1, who         2, whoever    ",
      "3, whomever    4, anyone"},
     "whoever"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Not only (  ) she sing, but she also plays the piano.",
      "彼女は歌うだけでなく、ピアノも弾く。",
      "1, do    2, does    3, is    4, did"},
     "does"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He (  ) be at home. I saw him leave a few minutes ago.",
      "1, must    2, can't    3, should    4, will",
      ""},
     "can't"},  // S
}};

// Every record here has choice 3 as its answer, even where that choice sits on the second choice
// string of an SS record. In "Quite a few", choice 3 opens the third string, "3, Quite a few    4,
// Very a few", and the answer copies it with its capital Q. The std::array size is fixed at 30. A
// 31st initializer will not compile, and a missing one leaves a trailing value-initialized entry.
// Any change to the number of records must therefore change the 30 as well, and this applies to
// each of the four arrays.
const std::array<BankEntry, 30> q2a3 = {{
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "He ( made ) me wait for an hour.",
      "1, had    2, let    3, got    4, saw",
      ""},
     "got"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The new bridge is twice as long (  ) the old one.",
      "1, than    2, to    3, as    4, so",
      ""},
     "as"},  // S
    {{"＜２＞次のうち、他の３つと全く異質の意味をもつ単語を選べ。",
      "1, Monday    2, Friday    3, April    4, Sunday",
      "",
      ""},
     "April"},  // C
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "I can't ( put up with ) this noise any longer.",
      "1, make    2, reduce    3, stand    4, hear",
      ""},
     "stand"},  // S
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "This is (  ) I wanted to buy.",
      "1, that    2, which    3, what    4, who",
      ""},
     "what"},  // S
    {{"＜２＞（　）内の語と、最も強い強勢の発音が同じものを選べ。",
      "( begin )",
      "1, behind    2, believe    3, until    4, become",
      ""},
     "until"},  // S
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "She ( seems ) to be happy.",
      "1, appears    2, pretends    3, insists    4, claims",
      ""},
     "insists"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "She has three children, and all of them (  ) married.",
      "彼女には子どもが３人いて、全員が結婚している。",
      "1, is    2, has    3, are    4, has been"},
     "are"},  // G
    {{"＜２＞次の英文の（　）内に入れるのに不適切なものを選べ。",
      "Please call me (  ) you arrive at the station.",
      "1, when    2, as soon as    3, during    4, after",
      ""},
     "during"},  // S
    {{"＜２＞次のうち、他の３つと全く異質の意味を持つ単語を選べ。",
      "1, rapid    2, quick    3, slow    4, fast",
      "",
      ""},
     "slow"},  // C
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ) people came to the party.",
      "1, Quite many     2, A quite few",
      "3, Quite a few    4, Very a few"},
     "Quite a few"},  // SS
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "He ( turned down ) our offer.",
      "1, accepted    2, considered    ",
      "3, refused     4, made"},
     "refused"},  // SS
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "She insisted on (  ) the bill.",
      "彼女は自分が勘定を払うと言い張った。",
      "1, pay    2, to pay    3, paying    4, paid"},
     "paying"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: Could you tell me the way to the station?",
      "B: Sorry, I'm a stranger here myself. (  ) someone else.",
      "1, Asking    2, Asked    3, Try asking    4, To ask"},
     "Try asking"},  // L
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "He ( reached ) the station at noon.",
      "1, left       2, entered    ",
      "3, arrived    4, approached"},
     "arrived"},  // SS
    {{"＜２＞ grief の意味を選べ。",
      "１　喜び　　　２　大きな満足感　　　３　深い悲しみ　　　４　驚き",
      "",
      ""},
     "深い悲しみ"},  // C
    {{"＜２＞ humid の意味を選べ。",
      "１　寒い　　　２　明るい　　　３　湿気の多い　　　４　ユーモアのある",
      "",
      ""},
     "湿気の多い"},  // C
    {{"＜２＞ imitate の意味を選べ。",
      "１　招待する　　　２　いらいらさせる　　　３　まねる　　　４　制限する",
      "",
      ""},
     "まねる"},  // C
    {{"＜２＞ justice の意味を選べ。",
      "１　偏見　　　２　恐怖　　　３　正義　　　４　冗談",
      "",
      ""},
     "正義"},  // C
    {{"＜２＞ luggage の意味を選べ。",
      "１　乗客　　　２　切符　　　３　手荷物　　　４　贈り物",
      "",
      ""},
     "手荷物"},  // C
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I have (  ) finished my homework.",
      "1, yet    2, still    3, already    4, ever",
      ""},
     "already"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The room was so dark that I could see (  ).",
      "部屋はとても暗かったので、何も見えなかった。",
      "1, something    2, anything    3, nothing    4, everything"},
     "nothing"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "You had better (  ) a doctor.",
      "1, to see    2, seeing    3, see    4, seen",
      ""},
     "see"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He is old (  ) to drive a car.",
      "1, too    2, so    3, enough    4, very",
      ""},
     "enough"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I saw a cat (  ) the road.",
      "私はネコが道路を横切るのを見た。",
      "1, crossed    2, to cross    3, cross    4, to crossing"},
     "cross"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "My father has gone (  ) Osaka on business.",
      "1, at    2, in    3, to    4, for",
      ""},
     "to"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "It took me three hours (  ) this book.",
      "1, read    2, reads    3, to read    4, for reading",
      ""},
     "to read"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The concert was (  ) by thousands of people.",
      "そのコンサートには何千人もの人が来た。",
      "1, attend    2, attending    3, attended    4, to attend"},
     "attended"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "She has (  ) money than I do.",
      "1, little    2, few    3, less    4, fewer",
      ""},
     "less"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "We must finish this work (  ) Friday.",
      "1, until    2, for    3, by    4, since",
      ""},
     "by"},  // S
}};

const std::array<BankEntry, 30> q2a4 = {{
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "I ( told ) him to come early.",
      "1, asked    2, advised    3, ordered    4, said",
      ""},
     "said"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Be sure (  ) me when you get there.",
      "1, call    2, calling    3, called    4, to call",
      ""},
     "to call"},  // S
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "Please ( hand in ) your report by Friday.",
      "1, write    2, check    3, correct    4, submit",
      ""},
     "submit"},  // S
    {{"＜２＞次のうち、他の３つと全く異質の意味をもつ単語を選べ。",
      "1, glad    2, delighted    3, pleased    4, ashamed",
      "",
      ""},
     "ashamed"},  // C
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "My watch needs (  ).",
      "私の時計は修理が必要だ。",
      "1, to repairing    2, to repair    3, repaired    4, repairing"},
     "repairing"},  // G
    {{"＜２＞（　）内の語と、最も強い強勢の発音が同じものを選べ。",
      "( describe )",
      "1, receive    2, deliver    3, return    4, arrive",
      ""},
     "arrive"},  // S
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "I ( suggested ) that he go home.",
      "1, insisted    2, demanded    3, recommended    4, wanted",
      ""},
     "wanted"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "(  ), she could not solve the problem.",
      "1, As clever she was    2, Clever as was she    ",
      "3, She was clever       4, Clever as she was"},
     "Clever as she was"},  // SS
    {{"＜２＞次の英文の（　）内に入れるのに不適切なものを選べ。",
      "There are (  ) apples in the basket.",
      "1, a few    2, a lot of    3, several    4, a little",
      ""},
     "a little"},  // S
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "It is ( vital ) that we act now.",
      "1, impossible    2, strange    ",
      "3, natural       4, essential"},
     "essential"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "This is the first time I (  ) such a big dog.",
      "こんなに大きな犬を見たのは初めてです。",
      "1, see    2, saw    3, had seen    4, have seen"},
     "have seen"},  // G
    {{"＜２＞次の英文の（　）内の語とは語法的に置き換えられないものを選べ。",
      "I am ( afraid ) of dogs.",
      "1, scared    2, fond      ",
      "3, tired     4, interested"},
     "interested"},  // SS
    {{"＜２＞次の英文の（　）に入れるのに最も適当なものを選べ。",
      "He speaks as (  ) he were an American.",
      "1, that    2, well    3, like    4, though",
      ""},
     "though"},  // S
    {{"＜２＞次の英文の（　）内の語句の意味に最も近いものを選べ。",
      "( On the whole ), the plan was a success.",
      "1, At first    2, Finally    3, Certainly    4, Generally",
      ""},
     "Generally"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "A: Shall I help you carry that box?",
      "B: Thanks, but I can manage it (  ).",
      "1, me    2, my    3, mine    4, myself"},
     "myself"},  // L
    {{"＜２＞ gradual の意味を選べ。",
      "１　突然の　　　２　感謝している　　　３　巨大な　　　４　徐々の",
      "",
      ""},
     "徐々の"},  // C
    {{"＜２＞ insult の意味を選べ。",
      "１　保険をかける　　　２　主張する　　　３　励ます　　　４　侮辱する",
      "",
      ""},
     "侮辱する"},  // C
    {{"＜２＞ jealous の意味を選べ。",
      "１　熱中している　　　２　正直な　　　３　謙虚な　　　４　嫉妬深い",
      "",
      ""},
     "嫉妬深い"},  // C
    {{"＜２＞ landscape の意味を選べ。",
      "１　逃亡　　　２　地主　　　３　言語　　　４　風景",
      "",
      ""},
     "風景"},  // C
    {{"＜２＞ mercy の意味を選べ。",
      "１　商品　　　２　水銀　　　３　混乱　　　４　慈悲",
      "",
      ""},
     "慈悲"},  // C
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I don't mind (  ) you with your homework.",
      "1, to help    2, help    3, helped    4, helping",
      ""},
     "helping"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He was sitting with his legs (  ).",
      "彼は脚を組んで座っていた。",
      "1, cross    2, crossing    3, to cross    4, crossed"},
     "crossed"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "This is (  ) he solved the problem.",
      "1, the way how    2, what    3, which    4, how",
      ""},
     "how"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "By next April, I (  ) English for six years.",
      "1, study           2, am studying      ",
      "3, have studied    4, will have studied"},
     "will have studied"},  // SS
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "He was seen (  ) into the building.",
      "1, go    2, gone    3, goes    4, to go",
      ""},
     "to go"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I'd like you (  ) this letter for me.",
      "この手紙を出してきてほしいのですが。",
      "1, mail    2, mailing    3, mailed    4, to mail"},
     "to mail"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Please (  ) your hand if you have a question.",
      "1, rise    2, arise    3, rose    4, raise",
      ""},
     "raise"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "Of the two, this bag is (  ) expensive.",
      "1, most    2, the most    3, much    4, the more",
      ""},
     "the more"},  // S
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "I have no friends to play (  ).",
      "私には一緒に遊ぶ友達がいない。",
      "1, to    2, for    3, by    4, with"},
     "with"},  // G
    {{"＜２＞次の英文の（　）に入る最も適切なものを選べ。",
      "The population of Tokyo is larger than (  ) of Osaka.",
      "1, it    2, this    3, those    4, that",
      ""},
     "that"},  // S
}};

}  // namespace job::bank_data
