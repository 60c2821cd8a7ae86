/*
 * Declares the game's sound tables through macros, each line giving a table's name and then its
 * entries, and two functions that hand tables out. The same entry name recurs in several tables,
 * so a sound is identified only by its table and entry together: `Walk` and `Run` stand in all
 * five wolf tables. `LocationsSounds` returns a span, which owns nothing, so the tables behind it
 * must outlive every use of the result, while `All` returns its collection by value.
 */
#pragma once

#include <span>

#include "core/audio/sound_table.hpp"

namespace Kelvane::Zovavod {

// The music uses a macro of its own, which takes `Music` and the `SingleMode` flag before the
// entries; a new track goes after those two, not among them. The `GameView` entries exist for
// Christmas, Valentine and Wildwest only, so code that picks a track by theme can't assume such a
// partner for Halloween, Cars or the others.
KELVANE_AUDIO_CATEGORY(AmbientMusicCategory, Music, /*SingleMode=*/true, Meta, MetaSpace, Game, GameSpace, Wildwest,
                       Cars, Zoo, BackToSchool, Halloween, Thanksgiving, Christmas, Valentine, ChristmasGameView,
                       ValentineGameView, WildwestGameView)
KELVANE_SOUND_TABLE(AmbientSoundCategory, Ambient)
KELVANE_SOUND_TABLE(InGameSounds, AnimalStepsSound, AnimalStack, StackFull, Restart, ElectricHit, ElectricIdle,
                    OldmanLost, OldmanCarsLost, CartInStack, WolfLost, WolfCarsLost, WolfZooLost, OldmanWildwestLost,
                    OldmanChristmasLost)
KELVANE_SOUND_TABLE(MergeSounds, FirstMerge, SecondMerge, ThirdMerge, FourthMerge, FifthMerge)
KELVANE_SOUND_TABLE(OtherAnimalsHitSounds, FirstAnimalHit, SecondAnimalHit)
KELVANE_SOUND_TABLE(BarrierHitSounds, FirstBarrierHit, SecondBarrierHit)
KELVANE_SOUND_TABLE(BoosterSounds, Hint, Shuffle, HintAmbient)
KELVANE_SOUND_TABLE(WolfSounds, Walk, Run, FirstGrowl, SecondGrowl, ThirdGrowl, FirstHowl, SecondHowl, ThirdHowl)
KELVANE_SOUND_TABLE(WolfWildwestSounds, Walk, Run, FirstGrowl, SecondGrowl, ThirdGrowl, FirstHowl, SecondHowl,
                    ThirdHowl)
KELVANE_SOUND_TABLE(WolfZooSounds, Walk, Run, FirstGrowl, SecondGrowl, ThirdGrowl, FirstHowl, SecondHowl, ThirdHowl)
KELVANE_SOUND_TABLE(WolfBackToSchoolSounds, Walk, Run, FirstGrowl, SecondGrowl, ThirdGrowl, FirstHowl, SecondHowl,
                    ThirdHowl)
KELVANE_SOUND_TABLE(WolfCarsSounds, Walk, Run, Alarm, Siren)
KELVANE_SOUND_TABLE(OtherSoundsCategory, Win, WinSpace, Lose, LoseSpace, RewardClaim)
KELVANE_SOUND_TABLE(UiSounds, Click)
KELVANE_SOUND_TABLE(CollectionsSounds, CardAdd, CardCollect, CardWhoosh, ChangeJoker, ChangeToOpen, ConvertJoker,
                    FlipLegendary, JokerAppears, JokerToIcon, ProgressJoker, ReturnCard, ShowCard, ToTokens)
KELVANE_SOUND_TABLE(ZovavodPassSounds, TutorialStep1, TutorialStep2, TutorialStep3, FillHorizontalProgress,
                    FillHorizontalFull, FillVerticalProgress, FillVerticalFull, TapFree, TapLocked, Unlock, Horse,
                    HorseShoe, Flash, Congrats, BonusClaim)
KELVANE_SOUND_TABLE(MetaVfxSounds, EarnStar, StarsFlyToTasksButton, CompleteTask, OpenNewLocation, ShowChest,
                    ShakeChest, OpenChest, HideChest, CompleteConstruction, SpendStarBegin, SpendStarEnd, CompleteArea,
                    BoostsInButtonBegin, SpaceLeagueRewards, AnimalsAppear, ShowRewards, EarnStarsStart, EarnStarsEnd)

namespace AudioCategories {

/// One table for each location of the meta game and its events. Only assets name their sounds.
std::span<const Core::SoundTable> LocationsSounds();

/// Every table of the game, the framework's included.
Core::SoundTables All();

}  // namespace AudioCategories
}  // namespace Kelvane::Zovavod
