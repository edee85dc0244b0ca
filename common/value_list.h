#pragma once
// Value lists: a small map kept inside one record value. Items are separated
// by "|", each a key, a separator and a value. The separator is the byte
// 0xBF, in older texts "=" (0xBF wins when an item holds both). Items without
// a separator are skipped; an empty item ends the list. Nothing here fails:
// missing keys give empty texts.
#include <map>
#include <string>
#include <string_view>

using StringMap = std::map<std::string, std::string>;

// The value of the first item whose key is the key exactly.
std::string GetListValue(std::string_view list, std::string_view key);
// Adds every item of the list to the map (later items win).
void ParseListToMap(std::string_view list, StringMap& map);
// The map as a value list with 0xBF separators; 0xBF and "|" inside keys and
// values become " " and ";".
std::string JoinMapToList(const StringMap& map);

// The value of the key; empty when absent (nothing is added).
std::string GetMapValue(const StringMap& map, const std::string& key);
