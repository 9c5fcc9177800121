// Reception (Form2): the nurse welcomes a first-time visitor, explains the
// hospital and how to earn the fees, then sends the player to the free
// sample consultation.
#include "hospital/scripts/scripts.h"

namespace hospital::scripts {

using namespace dialogue::effects;
using dialogue::turn;

constexpr dialogue::Turn kReceptionTurns[] = {
    turn(0, {"あの～、初めてなんですけど・・・。"}),
    turn(1, {"じゃ、とりあえずこの病院のことから説明するわね。この病院は高校英語の",
             "学習に苦しんでいる人達を治療する所よ。冠詞科や関係副詞科など、全部で",
             "１２の診療科をそろえた英語総合病院よ。"}),
    turn(2, {"なるほど。"}),
    turn(3, {"ただし、治療をうけるにはお金が要るわよ。"}),
    turn(4, {"でも、どうやってお金を用意すればいいんでしょう・・・？"}),
    turn(5, {"あら、心配しなくても大丈夫よ。お金を稼ぐ方法なら、",
             "このゲームの世界にちゃんと用意されているんだから。"}),
    turn(6, {"例えばどんなのがあるんですか？"}),
    turn(7, {"稼ぎ方は「アルバイト」と「ギャンブル」の２通りよ。アルバイトは",
             "英語の問題を解いて、正解した数に応じてバイト料がもらえるの。",
             "一方ギャンブルには２種類あるわ。一つは「競人レース」よ。"}),
    turn(8, {"「競馬」じゃないんですか？"}),
    turn(9, {"「競馬」は馬が走るレースでしょ？「競人」は人が走るレースよ。",
             "もう一つは「美少女プロレス」。かわいい女の子が２人、マットの上で",
             "激しく戦うの。どっちが勝つかにお金を賭けるのよ。",
             "見ているだけで、きっと興奮しちゃうわよ～。"}),
    turn(10, {"「美少女プロレス」か・・・。ゲヘゲヘ・・・。"}),
    turn(11, {"そうやってお金を稼いで、この病院で好きな治療をうけてちょうだい。",
              "わかった？あ、それから治療費は前払いだからね。"}),
    turn(12, {"わかりました。"}),
    turn(13, {"じゃ、今日は初めてだから特別にタダでサービス診療をうけさせてあげるわ。",
              "診察室に行ってちょうだい。"}, hide("C1"), hide("C2"), show("C4"), set_step(-1)),
};
static_assert(dialogue::FirstMisnumbered(kReceptionTurns) < 0);

const dialogue::Script kReception = kReceptionTurns;

}  // namespace hospital::scripts
