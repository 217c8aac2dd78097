/*
 * Builds a P-256 key and an X.509 certificate signed with that same key, then writes both as PEM
 * files. WriteTo() fills in the certificate fields first, adds the extensions through
 * AddExtension(), and signs last, because the signature covers everything set before it. The two
 * path members are assigned just before the files are opened, so a failure earlier leaves them
 * unchanged.
 */
#include "engine/platform/http/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <memory>

namespace TestSupport {

namespace {

struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is passed as both issuer and subject, which is what self-signed means to the
    // extension builder.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        return false;
    }
    const bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores its own copy, so the extension is freed here whether or not it was
    // added.
    X509_EXTENSION_free(extension);
    return added;
}

}  // namespace

bool SelfSignedCertificate::WriteTo(const std::filesystem::path& folder) {
    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) {
        return false;
    }
    X509* x = certificate.get();
    // The field counts from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(x, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(x), 1);
    // Valid from one minute ago until one hour from now.
    X509_gmtime_adj(X509_getm_notBefore(x), -60);
    X509_gmtime_adj(X509_getm_notAfter(x), 3600);
    X509_set_pubkey(x, key.get());
    X509_NAME* name = X509_get_subject_name(x);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                               -1, -1, 0);
    X509_set_issuer_name(x, name);
    // The "hash" key identifier is computed from the public key, so X509_set_pubkey has to come
    // earlier.
    if (!AddExtension(x, NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(x, NID_key_usage, "critical,digitalSignature,keyCertSign") ||
        !AddExtension(x, NID_subject_key_identifier, "hash") ||
        !AddExtension(x, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")) {
        return false;
    }
    if (X509_sign(x, key.get(), EVP_sha256()) == 0) {
        return false;
    }
    certificateFile = folder / "cert.pem";
    keyFile = folder / "key.pem";
    std::unique_ptr<FILE, FileCloser> certOut(std::fopen(certificateFile.c_str(), "wb"));
    std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(keyFile.c_str(), "wb"));
    if (!certOut || !keyOut) {
        return false;
    }
    return PEM_write_X509(certOut.get(), x) == 1 &&
           PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

}  // namespace TestSupport
