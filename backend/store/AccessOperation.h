#pragma once

namespace backend::store {

// What a client asks to do. Get reads one document, List reads a collection or runs a query.
enum class AccessOperation { Get, List, Create, Update, Delete };

} // namespace backend::store
