/*
 * Holds the sound tables of the locations and joins them with the tables of the other categories
 * into the full set. A location is a row of constant data, while the other tables come from types
 * declared elsewhere and are looked up through Core::TableOf. LocationsSounds gives a view of the
 * location rows alone, which MetaAudioServiceWrapper walks to pause and resume them by table name.
 * All builds a new combined set on each call and leaves the rows untouched.
 */
#include "game/audio/sound_tables.hpp"

#include "core/audio/common_sounds.hpp"

namespace Kelvane::Zovavod::AudioCategories {
namespace {

// A row is a table name followed by one string of sound names separated by commas. The compiler
// joins neighbouring literals without adding anything, so a piece that continues on the next line
// must end in ", ": without it, "DecorShow" and "DogHouseShow" in the first row would fuse into
// "DecorShowDogHouseShow". Sound names repeat between rows, such as "Cutscene" or "Bridge", and
// only the table name tells them apart, so table names must stay unique. Some differ by little,
// such as MetaWildwestSounds and TleWildwestSounds. Not every row has a "Cutscene":
// MetaTrainStationSounds and MetaAreaSounds do without.
constexpr Core::SoundTable Locations[] = {
    {"MetaFarmlandSounds",
     "MailBoxShow, WellShow, CornShow, CarrotShow, WheatShow, HayShow, MillShow, MillIdle, BoothShow, DecorShow, "
     "DogHouseShow, Cutscene"},
    {"MetaBarnSounds",
     "WheelbarrowShow, VegetablesShow, ContainersShow, HaystackShow, FlourShow, ToolsShow, PicturesShow, PumpkinShow, "
     "LadderShow, HensShow, Cutscene"},
    {"MetaGardenSounds",
     "TreesShow, DucksShow, BenchShow, BirdhouseShow, BridgeShow, FlowerBedShow, FlowerStallShow, TableShow, "
     "ChairsShow, ArborShow, Cutscene, CutsceneIdle"},
    {"MetaWindmillSounds",
     "StairsShow, GrainShow, BeamShow, GrindstoneShow, ChuteShow, TableShow, ContainersShow, FlourShow, BenchShow, "
     "ToolsShow, Cutscene, CutsceneIdle"},
    {"MetaOvenSounds",
     "WoodStackShow, TandoorShow, TandoorIdle, OvenShow, OvenFireShow, OvenFireIdle, StumpShow, FirewoodShow, "
     "TandoorFireShow, TableShow, TableSetShow, Cutscene"},
    {"MetaHuntingShopSounds",
     "FishingShow, HikingShow, RodsShow, TrophyShow, MotorShow, BootsShow, FishShow, BoatsShow, CashDeskShow, "
     "SalesmanShow, Cutscene, CutsceneIdle"},
    {"MetaDistillerySounds",
     "PlatformShow, StairsShow, ShelvesShow, BoxesShow, PressShow, BottlesShow, BarrelsShow, DecorationsShow, GasShow, "
     "BrewingShow, BrewingIdle, Cutscene"},
    {"MetaGasStationSounds",
     "BucketShow, BuildingShow, ShopShow, VendingShow, CarportShow, CansShow, SignsShow, GasShow, FlowersShow, "
     "OpeningShow, Cutscene, CutsceneIdle"},
    {"MetaVeggieGardenSounds",
     "FenceShow, GardenBedsShow, VeggiesShow, ToolsShow, ScarecrowShow, GreenhouseShow, BeesShow, GreensShow, "
     "StorageShow, CounterShow, SellingShow, Cutscene"},
    {"MetaTavernSounds",
     "ChandelierShow, CounterShow, BeerShow, WineShow, TablesShow, ChairsShow, WallsShow, BottlesShow, PoolShow, "
     "TableSetShow, CarpetShow, Cutscene"},
    {"MetaPigpenSounds",
     "Bar, Boxes, Cafe, Canopy, Chairs, Diving, DivingIdle, Fence, Giftshop, Hammock, Juicer, Cutscene"},
    {"MetaGarageSounds",
     "Barrels, Bicycle, Couch, Lamps, Motorcycle, Posters, SecondFloor, Storage, Tires, Tractor, Workbench, Cutscene"},
    {"MetaSawmillSounds",
     "Woodpile, House, CircularSaw, Logs, Tools, Table, TableSet, Chipper, Cart, CartIdle, Handsaw, Cutscene"},
    {"MetaPierSounds",
     "Lighthouse, LighthouseIdle, Dock, Pier, Cabin, Tavern, Terrace, Decor, FishStand, Barrels, Boat, Cutscene"},
    {"MetaChickenRanchSounds",
     "HenHouse, Hay, HayGrinder, WindTunnel, FlyingZone, Pool, Workout, Trampoline, EggCooler, Incubator, Cutscene"},
    {"MetaBoatSounds",
     "Boat, BoatIdle, Box, Paddles, DeckHouse, Lifebuoys, Housetop, Mast, Anchor, Nest, Flag, Cutscene"},
    {"MetaSheepResortSounds",
     "Fence, Boxes, Gazebo, Shower, Bridge, Swing, AutoComb, Barbershop, Stage, Drums, Cutscene"},
    {"MetaWatermillSounds",
     "SceneIdle, AppleTrees, DuckHouse, Cabin, Sprinkler, Wheel, WheelIdle, RockingHand, Furniture, Bridge, "
     "FishSmoker, Pier, Cutscene"},
    {"MetaTrainStationSounds",
     "Building, ClockTower, Railway, Stairs, Tickets, Bench, Board, Suitcases, Lanterns, Train"},
    {"MetaHorseRanchSounds",
     "Fence, Stable, Playground, Barrels, CandyShop, FoodSupply, Saddles, Shower, Snacks, DanceMachine, Cutscene"},
    {"MetaChurchSounds",
     "Benches, Handrail, Carpet, Couches, Stand, Flowers, Balcony, Organ, MusicSheet, Candles, Cutscene"},
    {"MetaDucksSounds",
     "Reeds, CornMachine, Bridge, DuckHouse, Umbrella, RubberDucks, Incubator, Playground, Factory, Pipes, Cutscene"},
    {"MetaPizzeriaSounds",
     "Workplace, Ingredients, Oven, Dough, Pizzacounter, Drinks, Chill, Gramophone, Tables, Flowers, Cutscene"},
    {"MetaCleanEnergySounds",
     "Windturbine, Benches, Generator, Transformer, Circulartreadmill, Exercisebikes, Grandparents, Treadmill, "
     "Batteries, Cutscene"},
    {"MetaBBQSounds",
     "Table, Tablesetttings, Bbqtable, Grill, Umbrellas, Drinksandfood, Marshmallow, Firepit, Tent, Flags, Cutscene"},
    {"MetaFarmMarketSounds",
     "Fence, Vegetables, Fishstall, Flowers, Dairy, Counter, Drinks, Fishvegetablesfruits, Dairyflowerssweets, Truck, "
     "Cutscene"},
    {"MetaWaterPressureSounds",
     "Watercart, Waterpump, Shower, Showeraccessories, Outdoorlaundry, Clotheslines, Clothes, Base, Watertank, Sign, "
     "Cutscene"},
    {"MetaCarCinemaSounds",
     "Screen, Speakers, Directionalsign, Streetlamps, Bench, Sunbeds, Vendingmachine, Projector, Popcorn, Cars, "
     "Cutscene"},
    {"MetaGarageSalesSounds",
     "Table, Signboard, Cart, Grill, Boxes, Dresser, Clothesrack, Couch, Bike, Paintings, Cutscene"},
    {"MetaSpaceColonySounds",
     "Oilstorage, Radar, Crates, Tree, Drillingrig, Hydroponicsystem, Rover, Solarpanels, Computers, Spaceoutpost, "
     "Cutscene"},
    {"TleWildwestSounds",
     "Watertower, Foundation, Bank, Saloonfirstfloor, Saloonsecondfloor, Cart, Well, Drinker, Directionalsign, "
     "Minecart, Cutscene"},
    {"TleBtsSounds",
     "Desks, Textbooks, Booksandpaper, Students, Blackboard, Bookcase, Teachersdesk, Experimentequipment, Cupboard, "
     "Schoolsupplies, Cutscene"},
    {"TleCarsSounds",
     "Autopaintshop, Autopartsshop, Carmodel, Diner, Museum, Paintcans, Signboard, Tables, Trafficbarrier, "
     "Trafficsign, Cutscene"},
    {"TleZooSounds",
     "Penguinhouse, Penguineggs, Bridge, Cave, Tigercub, Tree, Birdtree, Rock, Stump, Giraffes, Cutscene"},
    {"TleHalloweenSounds",
     "Bartenderwallsdecoration, Cauldron, Coffin, Candles, Staircasedecoration, Carpet, Barcounterdecoration, "
     "Chandelierdecoration, Cake, Gramophone, Cutscene, Bartenderceilingdecoration, Cutscenemusic"},
    {"TleThanksgivingSounds",
     "Diningtable, Kitchenappliances, Kitchenware, Tablecloth, Plates, Cutlery, Holidayfood, Dessert, Animals, "
     "Foodonplates, Cutscene"},
    {"TleXmasSounds",
     "Booth, Goods, Boothpresents, Snowman, Garland, Bows, Tinsel, Star, Sled, Sledpresents, Cutscene"},
    {"TleValentinesDaySounds",
     "Fountain, Balcony, Table, Chairsmenu, Awnings, Sign, Citydecoration, Lanterns, Bridge, Gondola, Cutscene"},
    {"MetaAirFieldSounds",
     "Hangar, TableLockers, Antenna, Windmill, Winch, Fuselage, Propeller, Engine, Wings, TiresBarrels, Cutscene"},
    {"MetaSkiResortSounds",
     "Tower, SnowTubes, SnowMan, Slide, Sled, SkiCenter, IceRink, Chairs, ChairLift, BulletInBoard, Cutscene"},
    // The farm's areas.
    {"MetaAreaSounds", "Landing"},
    {"MetaHenYardSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, HenhouseShow, FenceShow, FeederShow, WellShow, HenhouseIdle, WellIdle"},
    {"MetaOrchardSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, AppleTreesShow, PearTreesShow, LadderShow, CiderPressShow, TreesIdle, "
     "CiderPressIdle"},
    {"MetaPondSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, JettyShow, DuckHouseShow, ReedsShow, BridgeShow, DuckHouseIdle, "
     "ReedsIdle"},
    {"MetaVegetableGardenSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, BedsShow, GreenhouseShow, ScarecrowShow, ToolShedShow, ScarecrowIdle"},
    {"MetaMillSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, MillhouseShow, SailsShow, GranaryShow, FlourCartShow, SailsIdle"},
    {"MetaApiarySounds",
     "Intro, Cutscene, CutsceneIdle, Idle, HivesShow, HoneyHouseShow, FlowerMeadowShow, BeeTroughShow, HivesIdle, "
     "BeeTroughIdle"},
    {"MetaDairySounds",
     "Intro, Cutscene, CutsceneIdle, Idle, CowshedShow, MilkingParlourShow, CheeseCellarShow, ButterChurnShow, "
     "CowshedIdle"},
    {"MetaStableSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, StablesShow, PaddockShow, HayLoftShow, HorseTroughShow, StablesIdle, "
     "HorseTroughIdle"},
    {"MetaMarketSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, StallsShow, MarketHallShow, ScalesShow, FountainShow, AwningsShow, "
     "MarketHallIdle, FountainIdle"},
    {"MetaFairSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, CarouselShow, StageShow, FerrisWheelShow, LanternsShow, CarouselIdle, "
     "StageIdle, FerrisWheelIdle"},
    // The event modes' areas.
    {"MetaWildwestSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, SaloonShow, WaterTowerShow, CorralShow, WagonShow, WaterTowerIdle, "
     "CorralIdle, WagonIdle"},
    {"MetaChristmasSounds",
     "Intro, Cutscene, CutsceneIdle, Idle, BarnShow, FirTreeShow, SkatingPondShow, SleighShow, FirTreeIdle"},
};

// Turns a list of types into a list of their tables: the pack expands to one Core::TableOf value
// per type, in the order written, so TablesOf<InGameSounds, MergeSounds>() holds the in-game table
// first and the merge table second. The outer braces build the SoundTables and the inner ones its
// list.
template <class... Table>
Core::SoundTables TablesOf() {
  return {{Core::TableOf<Table>...}};
}

}  // namespace

// The view points at the constant array, which lives as long as the program, so callers may keep
// it and nothing is copied. Its length follows the array: a new row is paused and resumed with the
// location's sounds without a change here, and a table kept out of the array is not touched by
// PauseLocationSounds.
std::span<const Core::SoundTable> LocationsSounds() { return Locations; }

// The complete set, with the typed tables first and the location rows after them. The two groups
// grow differently: a new location needs only its row in the array, while a new table type must be
// named in the list below, or it is missing from the result. The music category is in this set but
// not among the location rows, so pausing the location's sounds leaves the music to PauseMusic.
Core::SoundTables All() {
  auto tables = TablesOf<Core::CommonSounds, AmbientMusicCategory, AmbientSoundCategory, InGameSounds, MergeSounds,
                         OtherAnimalsHitSounds, BarrierHitSounds, BoosterSounds, WolfSounds, WolfWildwestSounds,
                         WolfZooSounds, WolfBackToSchoolSounds, WolfCarsSounds, OtherSoundsCategory, UiSounds,
                         CollectionsSounds, ZovavodPassSounds, MetaVfxSounds>();
  // Appends copies of the rows at the end in the array's order, so the typed tables keep their
  // places in front and changes to the returned set do not reach the constant array.
  tables.All.insert(tables.All.end(), std::begin(Locations), std::end(Locations));
  return tables;
}

}  // namespace Kelvane::Zovavod::AudioCategories
