#include "engine/platform/http_form.h"

namespace Engine {

void HttpForm::AppendEncoded(std::string& out, std::string_view text) {
    static constexpr char digits[] = "0123456789ABCDEF";
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        if (unreserved) {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(digits[c >> 4]);
            out.push_back(digits[c & 0x0F]);
        }
    }
}

std::string HttpForm::Encode(std::string_view text) {
    std::string out;
    out.reserve(text.size() + text.size() / 2);
    AppendEncoded(out, text);
    return out;
}

std::string HttpForm::EncodeFields(const HttpFields& fields) {
    std::string body;
    for (const auto& [key, value] : fields) {
        if (!body.empty()) {
            body.push_back('&');
        }
        AppendEncoded(body, key);
        body.push_back('=');
        AppendEncoded(body, value);
    }
    return body;
}

}  // namespace Engine
