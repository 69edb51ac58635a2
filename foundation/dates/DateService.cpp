/*
 * Supplies the current local time as a one-value stream and looks up Thai month names from month
 * numbers held as text. Both lookups go through MonthIndex, so the two tables must keep the same
 * January-to-December order.
 */
#include "foundation/dates/DateService.h"

#include "foundation/dates/DeviceClock.h"
#include "platform/rx/Factories.h"

namespace foundation {

const char* const DateService::THAI_MONTHS[12] = {
    "มกราคม", "กุมภาพันธ์", "มีนาคม", "เมษายน", "พฤษภาคม", "มิถุนายน",
    "กรกฎาคม", "สิงหาคม", "กันยายน", "ตุลาคม", "พฤศจิกายน", "ธันวาคม",
};

const char* const DateService::THAI_MONTH_ABBREVIATIONS[12] = {
    "ม.ค.", "ก.พ.", "มี.ค.", "เม.ย.", "พ.ค.", "มิ.ย.", "ก.ค.", "ส.ค.", "ก.ย.", "ต.ค.", "พ.ย.", "ธ.ค.",
};

platform::rx::Observable<DateTime> DateService::GetToday() const {
    // The lambda captures nothing, so the observable may outlive the DateService that made it.
    return platform::rx::Create<DateTime>([](const platform::rx::Observer<DateTime>& observer) {
        observer.OnNext(DeviceClock::Now());
        observer.OnCompleted();
        return platform::rx::Disposable();
    });
}

std::string DateService::GetThaiMonth(const std::optional<std::string>& month) const {
    return THAI_MONTHS[MonthIndex(month)];
}

std::string DateService::GetThaiMonthAbbreviations(const std::optional<std::string>& month) const {
    return THAI_MONTH_ABBREVIATIONS[MonthIndex(month)];
}

int DateService::MonthIndex(const std::optional<std::string>& month) {
    if (!month) {
        return 0;
    }
    for (int index = 0; index < 12; ++index) {
        // The comparison is on the exact text: "3" gives 2, while "03" or " 3" falls through to 0.
        if (*month == std::to_string(index + 1)) {
            return index;
        }
    }
    return 0;
}

} // namespace foundation
