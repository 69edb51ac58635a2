#include "help/advicecontent/AdviceCategoryBean.h"

#include "help/advicecontent/AdviceDocumentReader.h"

namespace help {

// Fills a category record from one store document, ending construction with the reader's exception
// at the first unreadable field.
AdviceCategoryBean::AdviceCategoryBean(const platform::backend::DocumentSnapshot& document) {
    using R = AdviceDocumentReader;
    // Names the document in the path to its articles.
    uid = document.Id();
    title = R::Text(document, "title");
    thumbnailPath = R::Text(document, "thumbnail");
    cellBGColor = R::Text(document, "bgColor");
    id = R::Int32(document, "id");
    order = R::Int32(document, "order");
    dataStatus = R::Status(document, "status");
}

} // namespace help
