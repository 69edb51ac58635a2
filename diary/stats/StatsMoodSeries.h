#pragma once

#include "diary/entries/Diary.h"
#include "diary/entries/DiaryEmotionList.h"
#include "platform/chart/ChartSeries.h"
#include "platform/render/Color.h"

#include <vector>

namespace diary {

// The statistics charts' data: one series per mood from Happy to Confused, one point per group.
namespace StatsMoodSeries {

// Twelve series named by the mood's member name; a point counts the group's entries whose emote
// is exactly that name (an unknown mood counts nowhere).
std::vector<platform::chart::ChartSeries> Build(const std::vector<std::vector<Diary>>& groups);

// The twelve series colours, Happy to Confused: the list's entries in mood order without None.
// A mood the list lacks takes a neutral grey, so the colours stay in line with the series.
std::vector<platform::render::Color> Colours(const DiaryEmotionList& list);

// How many of entries carry exactly that mood name.
int Count(const std::vector<Diary>& entries, const std::string& moodName);

} // namespace StatsMoodSeries

} // namespace diary
