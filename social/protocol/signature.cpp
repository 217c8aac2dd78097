/*
 * Builds the canonical text of a request, hashes it together with the secret, and compares the
 * resulting signatures. Both sides must pass identical parts to BuildSignatureBase, since a single
 * differing byte changes the hash.
 */
#include "social/protocol/signature.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <vector>

#include "social/protocol/sha1.h"

namespace Vemra::SocialApi::Protocol {

std::string BuildSignatureBase(std::string_view method, std::string_view apiVersion, std::string_view format,
                               std::string_view language, std::string_view path, std::string_view host,
                               const Parameters& parameters) {
    // Sorting pointers leaves the caller's order untouched and copies no strings. The sort is
    // stable, so entries with equal keys keep the order they were given in.
    std::vector<const std::pair<std::string, std::string>*> sorted;
    sorted.reserve(parameters.size());
    // The fixed part adds three slashes and three line feeds, 6 bytes, which 8 covers; each
    // parameter adds at most '=' and '&'. The sum only sizes the reservation.
    std::size_t size = method.size() + kApiRoot.size() + apiVersion.size() + format.size() + language.size() +
                       path.size() + host.size() + 8;
    for (const auto& entry : parameters) {
        sorted.push_back(&entry);
        size += entry.first.size() + entry.second.size() + 2;
    }
    // std::string compares through char_traits<char>, which orders as unsigned bytes.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto* a, const auto* b) { return a->first < b->first; });

    std::string base;
    base.reserve(size);
    base.append(method).push_back('\n');
    base.append(kApiRoot)
        .append(apiVersion)
        .append("/")
        .append(format)
        .append("/")
        .append(language)
        .append("/");
    base.append(path).push_back('\n');
    base.append(host).push_back('\n');
    bool first = true;
    for (const auto* entry : sorted) {
        if (!first) {
            base.push_back('&');
        }
        first = false;
        base.append(entry->first).push_back('=');
        base.append(entry->second);
    }
    return base;
}

std::string Sign(std::string_view base, std::string_view secret) {
    return Sha1Hex({base, "\n", secret, "\n"});
}

bool SignaturesEqual(std::string_view expected, std::string_view received) {
    // CRYPTO_memcmp reads the same number of bytes from both sides, so the lengths must match
    // first. The comparison is case-sensitive: upper-case hex does not equal Sign's lower-case
    // output.
    if (expected.size() != received.size()) {
        return false;
    }
    return CRYPTO_memcmp(expected.data(), received.data(), expected.size()) == 0;
}

}  // namespace Vemra::SocialApi::Protocol
