#pragma once

#include "foundation/list/BaseController.h"
#include "help/advicecontent/AdviceCategoryBean.h"

#include <vector>

namespace help {

// The recycling list of the advice categories.
class AdviceCategoryReuseScrollview : public foundation::BaseController<AdviceCategoryBean> {
public:
    void InitScrollview(std::vector<AdviceCategoryBean> adviceCategoryCellData) { SetCellData(std::move(adviceCategoryCellData)); }
};

} // namespace help
