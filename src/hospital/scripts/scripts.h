// The hospital's dialogue scripts, one table per screen, indexed by step.
// Each is defined in its own file as
//   constexpr dialogue::Turn kXTurns[] = {turn(0, ...), turn(1, ...), ...};
//   static_assert(dialogue::FirstMisnumbered(kXTurns) < 0);
//   const dialogue::Script kX = kXTurns;
// so the turn count comes from the table itself and a missing or doubled
// turn number does not compile.
#pragma once

#include "dialogue/script.h"

namespace hospital::scripts {

extern const dialogue::Script kReception;         // Form2
extern const dialogue::Script kFreeSample;        // Form8
extern const dialogue::Script kPattern2;          // Form10  第２文型科
extern const dialogue::Script kPattern1;          // Form11  第１文型科
extern const dialogue::Script kPattern3;          // Form12  第３文型科
extern const dialogue::Script kArticles;          // Form13  冠詞科
extern const dialogue::Script kPerfect;           // Form14  完了時制科
extern const dialogue::Script kAuxiliary;         // Form15  助動詞科
extern const dialogue::Script kGerund;            // Form16  動名詞科
extern const dialogue::Script kAdjectivePhrase;   // Form17  形容詞句科
extern const dialogue::Script kRelativePronoun;   // Form18  関係代名詞科
extern const dialogue::Script kRelativeAdverb;    // Form19  関係副詞科
extern const dialogue::Script kNounClause;        // Form20  名詞節科
extern const dialogue::Script kAdverbClause;      // Form21  副詞節科

}  // namespace hospital::scripts
