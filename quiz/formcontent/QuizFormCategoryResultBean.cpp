/*
 * Builds a chart axis's range from a stored entry or from given values.
 */
#include "quiz/formcontent/QuizFormCategoryResultBean.h"

#include "quiz/formcontent/QuizFieldReader.h"

namespace quiz {

QuizFormCategoryResultBean::QuizFormCategoryResultBean(const QuizFieldReader& entry)
    : topicText(entry.Text("topicText")), minPoint(entry.Int32("minPoint")), maxPoint(entry.Int32("maxPoint")) {}

// The arguments start with the bounds, while the members start with the text.
QuizFormCategoryResultBean::QuizFormCategoryResultBean(int32_t minPoint, int32_t maxPoint, std::string topicText)
    : topicText(std::move(topicText)), minPoint(minPoint), maxPoint(maxPoint) {}

} // namespace quiz
