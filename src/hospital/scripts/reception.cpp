// Reception (Form2): the nurse welcomes a first-time visitor, explains the
// hospital and how to earn the fees, then sends the player to the free
// sample consultation.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

using dialogue::hide;
using dialogue::say;
using dialogue::set_step;
using dialogue::show;

const std::array<dialogue::Turn, 14> kReception = {{
    /*  0 */ say({"あの～、初めてなんですけど・・・。"}),
    /*  1 */ say({"じゃ、とりあえずこの病院のことから説明するわね。この病院は高校英語の",
                  "学習に苦しんでいる人達を治療する所よ。冠詞科や関係副詞科など、全部で",
                  "１２の診療科をそろえた英語総合病院よ。"}),
    /*  2 */ say({"なるほど。"}),
    /*  3 */ say({"ただし、治療をうけるにはお金が要るわよ。"}),
    /*  4 */ say({"でも、どうやってお金を用意すればいいんでしょう・・・？"}),
    /*  5 */ say({"あら、心配しなくても大丈夫よ。このゲームの世界には、ちゃんと",
                  "お金を稼ぐ方法が用意されているんだから。"}),
    /*  6 */ say({"例えばどんなのがあるんですか？"}),
    /*  7 */ say({"一つは「アルバイト」、もう一つは「ギャンブル」よ。アルバイトは",
                  "英語の問題を解いて、正解した数に応じてバイト料がもらえるの。",
                  "一方ギャンブルには２種類あるわ。一つは「競人レース」よ。"}),
    /*  8 */ say({"「競馬」じゃないんですか？"}),
    /*  9 */ say({"「競馬」は馬が走るレースでしょ？「競人」は人が走るレースよ。",
                  "もう一つは「美少女プロレス」。かわいい女の子が二人、マットの上で",
                  "激しく戦うの。どっちが勝つかにお金を賭けるのよ。",
                  "見ているだけで、きっと興奮しちゃうわよ～。"}),
    /* 10 */ say({"「美少女プロレス」か・・・。ゲヘゲヘ・・・。"}),
    /* 11 */ say({"そうやってお金を稼いで、この病院で好きな治療をうけてちょうだい。",
                  "わかった？あ、それから治療費は前払いだからね。"}),
    /* 12 */ say({"わかりました。"}),
    /* 13 */ say({"じゃ、今日は初めてだから特別にタダでサービス診療をうけさせてあげるわ。",
                  "診察室に行ってちょうだい。"})
                 .then(hide("C1"), hide("C2"), show("C4"), set_step(-1)),
}};

}  // namespace hospital::scripts
