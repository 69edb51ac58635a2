#pragma once

#include <string>

namespace accounts {

// The Facebook profile of a sign-in: the Graph API's fields, and the access token it was read with.
class FacebookBean {
public:
    // Maps the Graph API's raw JSON text by key; a missing key (or a value that is not text)
    // leaves its field empty. std::invalid_argument when the text is not a JSON object.
    static FacebookBean FromJson(const std::string& rawResult);

    std::string id;
    std::string first_name;
    std::string last_name;
    std::string email;   // empty when Facebook does not return it
    std::string accessToken;
};

} // namespace accounts
