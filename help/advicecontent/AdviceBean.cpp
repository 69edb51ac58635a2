#include "help/advicecontent/AdviceBean.h"

#include "help/advicecontent/AdviceDocumentReader.h"

namespace help {

// Fills an article record from one store document through AdviceDocumentReader; the first field
// that cannot be read throws, so no half-filled record results.
AdviceBean::AdviceBean(const platform::backend::DocumentSnapshot& document) {
    using R = AdviceDocumentReader;
    // The document's own id, distinct from the numeric "id" field read below.
    uid = document.Id();
    title = R::Text(document, "title");
    thumbnailPath = R::Text(document, "thumbnail");
    cellBGColor = R::Text(document, "bgColor");
    backgroundImageList = R::Text(document, "backgroundImages");
    foregroundImageList = R::Text(document, "foregroundImages");
    bgColorList = R::TextList(document, "bgColorList");
    id = R::Int32(document, "id");
    order = R::Int32(document, "order");
    dataStatus = R::Status(document, "status");
}

} // namespace help
