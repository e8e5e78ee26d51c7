#pragma once

#include <initializer_list>

namespace httplib {
struct Request;
}

namespace lunko::tools {

/// RFC 2046 lets a part end with its headers, as the application's "Filename" parts do. The HTTP library then takes
/// the whole next part for its content; this makes two parts of them again.
void separateBodilessParts(httplib::Request& request);

/// Whether the multipart body has a part of each name.
bool hasParts(const httplib::Request& request, std::initializer_list<const char*> names);

} // namespace lunko::tools
