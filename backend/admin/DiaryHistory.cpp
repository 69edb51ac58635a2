/*
 * Makes a random mood diary for a span of days and stores it under one account. Make works on
 * local day numbers and minutes of the day alone, with its randomness drawn from one seeded
 * generator, so it needs neither clock nor store. LocalToday supplies the day number that Make
 * ends on, and Write turns each entry's day and minute into a moment through the function it is
 * given. LocalToUniversal is the counterpart of LocalToday: both count days as calendar dates, so
 * they must change together.
 */
#include "backend/admin/DiaryHistory.h"

#include "backend/store/DocumentStore.h"

#include <array>
#include <ctime>
#include <random>

namespace backend::admin {

namespace {

// The weight is relative to the sum of all weights, 96 in the table below: Happy with 18 comes up
// in about 19 of 100 picks. PickMood also reads a weight under 10 as the mark of a mood that gains
// in a hard spell, so moving a weight across 10 changes both.
struct Mood {
    const char* emote;
    int weight;
};
// Calm days are the most common; the harder moods come in spells.
constexpr std::array<Mood, 12> MOODS{{{"Happy", 18}, {"Exciting", 8}, {"Normal", 20}, {"Stress", 9}, {"Nervous", 5},
                                      {"Bored", 6}, {"Sad", 7}, {"Angry", 4}, {"Proud", 6}, {"Disappoint", 4},
                                      {"Lonely", 5}, {"Confused", 4}}};

// Each reason needs exactly three notes: Make draws the note index from 0 to 2, and a missing one
// would be a null pointer.
struct Reason {
    const char* name;
    std::array<const char*, 3> notes;
};
constexpr std::array<Reason, 10> REASONS{{
    {"การเรียน", {"วันนี้สอบย่อยคณิต ทำได้มากกว่าที่คิด", "การบ้านเยอะมาก ยังทำไม่เสร็จเลย", "ครูชมงานกลุ่มของเรา"}},
    {"ครอบครัว", {"กินข้าวเย็นพร้อมหน้ากันทั้งบ้าน", "ทะเลาะกับพี่นิดหน่อยเรื่องรีโมต", "แม่ทำกับข้าวที่ชอบให้"}},
    {"เพื่อน", {"ได้คุยกับเพื่อนสนิทนานเลย", "เพื่อนไม่ตอบแชตทั้งวัน", "ไปเตะบอลกับเพื่อนหลังเลิกเรียน"}},
    {"ความรัก", {"แอบชอบคนหนึ่งอยู่ ไม่กล้าบอก", "ได้ข้อความน่ารัก ๆ ตอนเช้า", "คิดถึงใครบางคน"}},
    {"สุขภาพ", {"นอนไม่ค่อยหลับ ตื่นมาเพลีย", "ได้ออกไปวิ่งตอนเย็น รู้สึกดี", "ปวดหัวนิดหน่อยทั้งบ่าย"}},
    {"ตัวเอง", {"ลองทำสิ่งใหม่แล้วทำได้", "รู้สึกว่ายังไม่เก่งพอ", "วันนี้ใจดีกับตัวเองมากขึ้น"}},
    {"โซเชียล", {"เห็นโพสต์แล้วรู้สึกเทียบตัวเองกับคนอื่น", "คลิปตลกทำให้หัวเราะทั้งคืน", "ลองพักจากมือถือหนึ่งชั่วโมง"}},
    {"การเงิน", {"เก็บเงินค่าขนมได้ครบตามที่ตั้งใจ", "เงินค่าขนมหมดก่อนสิ้นสัปดาห์", "อยากได้ของแต่ยังไม่พอ"}},
    {"งานอดิเรก", {"วาดรูปเสร็จไปหนึ่งภาพ", "ฝึกกีตาร์เพลงใหม่ได้แล้ว", "อ่านนิยายจนลืมเวลา"}},
    {"อื่น ๆ", {"ฝนตกทั้งวัน ไม่ได้ออกไปไหน", "วันธรรมดาที่ผ่านไปเรื่อย ๆ", "เจอแมวน่ารักหน้าบ้าน"}},
}};

// Weighted pick. In a hard spell each weight under 10 counts three times, which raises the total
// from 96 to 212 and lowers the share of Happy and Normal together from 38 in 96 to 38 in 212.
const char* PickMood(std::mt19937& random, bool hardSpell) {
    int total = 0;
    for (const Mood& mood : MOODS) total += mood.weight * (hardSpell && mood.weight < 10 ? 3 : 1);
    int pick = std::uniform_int_distribution<int>(0, total - 1)(random);
    for (const Mood& mood : MOODS) {
        // Must use the same weighting as the total above. Outside a spell a pick of 20 falls to 2
        // after Happy and to -6 after Exciting, so Exciting is returned.
        pick -= mood.weight * (hardSpell && mood.weight < 10 ? 3 : 1);
        if (pick < 0) return mood.emote;
    }
    // Not reached while both loops agree: pick is at most total - 1, so it drops below zero by the
    // last mood.
    return MOODS.front().emote;
}

} // namespace

// Every draw advances the same generator, so adding, removing or reordering one changes the rest
// of the history for a given seed. With days at 0 or less the result is empty.
std::vector<DiaryHistory::Entry> DiaryHistory::Make(std::int64_t lastDay, int days, std::uint32_t seed) {
    std::mt19937 random(seed);
    std::vector<Entry> entries;
    int spell = 0;
    for (std::int64_t day = lastDay - days + 1; day <= lastDay; ++day) {
        // A spell covers three days including the one it starts on. It is counted down before the
        // day may be skipped, so days without entries use it up too.
        if (spell == 0 && std::uniform_int_distribution<int>(0, 9)(random) == 0) spell = 3;
        const bool hard = spell > 0;
        if (spell > 0) --spell;
        // About one day in six without an entry.
        if (std::uniform_int_distribution<int>(0, 5)(random) == 0) continue;
        const int count = std::uniform_int_distribution<int>(1, 4)(random);
        int minute = 7 * 60 + std::uniform_int_distribution<int>(0, 90)(random);
        // Entries stay in order and inside their day. Only the extreme case meets the limit: a
        // start at 8:30 and three gaps of 300 minutes give 23:30, and that fourth entry is
        // dropped.
        for (int i = 0; i < count && minute < 23 * 60 + 30; ++i) {
            const Reason& reason = REASONS[std::uniform_int_distribution<size_t>(0, REASONS.size() - 1)(random)];
            entries.push_back({day, minute, PickMood(random, hard), reason.name,
                               reason.notes[std::uniform_int_distribution<size_t>(0, 2)(random)]});
            minute += std::uniform_int_distribution<int>(120, 300)(random);
        }
    }
    return entries;
}

// Takes the local calendar date and numbers it as if it were a UTC date. At 01:00 on 2 January
// 1970 in a zone seven hours ahead, UTC is still on 1 January, but the result is 1.
std::int64_t DiaryHistory::LocalToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const std::chrono::year_month_day date{std::chrono::year{local.tm_year + 1900},
                                           std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                           std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return std::chrono::sys_days{date}.time_since_epoch().count();
}

std::chrono::system_clock::time_point DiaryHistory::LocalToUniversal(std::int64_t localDay, int minuteOfDay) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{localDay}}};
    std::tm local{};
    local.tm_year = static_cast<int>(date.year()) - 1900;
    local.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
    local.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
    local.tm_hour = minuteOfDay / 60;
    local.tm_min = minuteOfDay % 60;
    // Lets mktime work out whether daylight saving applies on that date; a fixed 0 would put
    // summer entries an hour off in zones that have it.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// toUniversal is called once for each entry and must hold a function, as an empty one throws
// std::bad_function_call.
int DiaryHistory::Write(store::DocumentStore& store, const std::string& uid, const std::vector<Entry>& entries,
                        const ToUniversal& toUniversal) {
    int written = 0;
    for (const Entry& entry : entries) {
        store.Add("users/" + uid + "/diaryList", {{"uid", platform::backend::Value(uid)},
                                                  {"createTime", platform::backend::Value(toUniversal(entry.localDay, entry.minuteOfDay))},
                                                  {"emote", platform::backend::Value(entry.emote)},
                                                  {"reason", platform::backend::Value(entry.reason)},
                                                  {"note", platform::backend::Value(entry.note)}});
        ++written;
    }
    return written;
}

} // namespace backend::admin
