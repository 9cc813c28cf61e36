#pragma once
// The names under which the saved record's types appear in the stream. The writer uses them
// as they are; the reader matches class and member names only, never the assembly version.
#include <string_view>

namespace crumple::nrbf {

inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view kRecordClass = "SavedValues";
inline constexpr std::string_view kCarClass = "SavedValues+SavedCar";
inline constexpr std::string_view kCarArrayClass = "SavedValues+SavedCar[]";
// The generic list is "System.Collections.Generic.List`1[[<element type>, <assembly>]]".
inline constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";

inline constexpr std::string_view kPlayerName = "PlayerName";
inline constexpr std::string_view kPlayerHome = "PlayerHome";
inline constexpr std::string_view kMoney = "Money";
inline constexpr std::string_view kTotalMoney = "TotalMoney";
inline constexpr std::string_view kTotalExp = "TotalExp";
inline constexpr std::string_view kSavedCars = "savedCars";

inline constexpr std::string_view kListItems = "_items";
inline constexpr std::string_view kListSize = "_size";
inline constexpr std::string_view kListVersion = "_version";

inline constexpr std::string_view kCarName = "name";
inline constexpr std::string_view kCarOpened = "opened";

}  // namespace crumple::nrbf
