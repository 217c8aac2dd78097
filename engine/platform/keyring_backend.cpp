/*
 * Keeps named secrets in the desktop keyring through libsecret's blocking calls. Connect yields a
 * backend once a session bus, a service and an unlocked default collection are found, and null
 * otherwise. Store, Lookup and Clear then pass the same schema and the same two attributes, app
 * and key, which is how an entry written by one is found by the others. Each blocking call takes
 * its cancellable from a CallTimeout, whose watcher thread cancels it when the limit passes.
 */
#include "engine/platform/keyring_backend.h"

#include "engine/core/app_identity.h"

#include <libsecret/secret.h>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace Engine {

namespace {

// The program's own keyring entries: schema "org.<data folder name>.Credential", attribute app =
// the data folder name. Read when first used, after the app has named itself.
const std::string& AppName() {
    static const std::string name = AppIdentity::Get().dataFolderName;
    return name;
}

const SecretSchema* Schema() {
    static const std::string schemaName = "org." + AppName() + ".Credential";
    // The schema keeps a bare pointer to the name, so both are static and stay valid between
    // calls. Zeroing it first leaves the slots after the second attribute without a name, which
    // ends the list.
    static const SecretSchema schema = [] {
        SecretSchema s{};
        s.name = schemaName.c_str();
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0].name = "app";
        s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        s.attributes[1].name = "key";
        s.attributes[1].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
        return s;
    }();
    return &schema;
}

// Cancels the GIO call in progress once the time-out passes.
class CallTimeout {
public:
    explicit CallTimeout(std::chrono::milliseconds timeout) : cancellable_(g_cancellable_new()) {
        // Started in the body, once the mutex, condition and flag it uses exist. The predicate
        // keeps a spurious wake-up from counting as a time-out.
        watcher_ = std::thread([this, timeout] {
            std::unique_lock lock(mutex_);
            if (!done_.wait_for(lock, timeout, [this] { return finished_; }))
                g_cancellable_cancel(cancellable_);
        });
    }
    ~CallTimeout() {
        {
            // The flag changes under the mutex so the watcher cannot miss it between its check and
            // its wait. The join precedes the unref because the watcher may still be cancelling
            // the object.
            std::lock_guard lock(mutex_);
            finished_ = true;
        }
        done_.notify_all();
        watcher_.join();
        g_object_unref(cancellable_);
    }
    CallTimeout(const CallTimeout&) = delete;
    CallTimeout& operator=(const CallTimeout&) = delete;

    GCancellable* Get() const { return cancellable_; }

private:
    GCancellable* cancellable_;
    std::mutex mutex_;
    std::condition_variable done_;
    bool finished_ = false;
    std::thread watcher_;
};

// Takes ownership of the error and frees it, so callers must not use it afterwards. Null is
// accepted and leaves the message without a reason.
PlatformStatus FromError(GError* error, const char* what) {
    std::string message = std::string("keyring: ") + what;
    if (error) {
        message += ": ";
        message += error->message;
        g_error_free(error);
    }
    return PlatformStatus::Fail(std::move(message));
}

}  // namespace

std::unique_ptr<KeyringBackend> KeyringBackend::Connect(std::chrono::milliseconds timeout) {
    // Without a session bus GIO would try to autolaunch one; there is no keyring to find then.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!bus || !*bus)
        return nullptr;
    // One limit covers both calls below: with 2000 ms, a service that takes 1500 ms leaves 500 ms
    // for the collection.
    CallTimeout call(timeout);
    GError* error = nullptr;
    SecretService* service = secret_service_get_sync(SECRET_SERVICE_NONE, call.Get(), &error);
    if (!service) {
        if (error)
            g_error_free(error);
        return nullptr;
    }
    // Getting a proxy does not prove a daemon answers: ask for the default collection. A keyring
    // without one, or with it locked, would fail or raise a password prompt on every store, so
    // the encrypted file serves instead.
    SecretCollection* collection =
        secret_collection_for_alias_sync(service, "default", SECRET_COLLECTION_NONE, call.Get(), &error);
    g_object_unref(service);
    if (!collection) {
        if (error)
            g_error_free(error);
        return nullptr;
    }
    const bool locked = secret_collection_get_locked(collection);
    g_object_unref(collection);
    if (locked)
        return nullptr;
    return std::unique_ptr<KeyringBackend>(new KeyringBackend(timeout));
}

PlatformStatus KeyringBackend::Store(std::string_view key, std::string_view secret) {
    const std::string keyText(key);
    const std::string secretText(secret);
    const std::string label = AppIdentity::Get().productName + ": " + keyText;
    CallTimeout call(timeout_);
    GError* error = nullptr;
    // An entry with the same attributes is replaced, so storing a key twice keeps the newer
    // secret. The final null ends the variable argument list.
    const gboolean stored = secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(),
                                                       secretText.c_str(), call.Get(), &error, "app",
                                                       AppName().c_str(), "key", keyText.c_str(), nullptr);
    if (!stored)
        return FromError(error, "could not store a secret");
    return PlatformStatus::Ok();
}

std::optional<std::string> KeyringBackend::Lookup(std::string_view key, PlatformStatus& status) {
    const std::string keyText(key);
    CallTimeout call(timeout_);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(Schema(), call.Get(), &error, "app", AppName().c_str(), "key",
                                               keyText.c_str(), nullptr);
    // A null result can mean absent or failed; the error tells the two apart.
    if (error) {
        status = FromError(error, "could not read a secret");
        return std::nullopt;
    }
    status = PlatformStatus::Ok();
    if (!found)
        return std::nullopt;
    std::string value(found);
    secret_password_free(found);
    return value;
}

PlatformStatus KeyringBackend::Clear(std::string_view key) {
    const std::string keyText(key);
    CallTimeout call(timeout_);
    GError* error = nullptr;
    // With no matching entry the call returns false but sets no error, so the error decides and
    // clearing an absent key succeeds.
    secret_password_clear_sync(Schema(), call.Get(), &error, "app", AppName().c_str(), "key", keyText.c_str(),
                               nullptr);
    if (error)
        return FromError(error, "could not delete a secret");
    return PlatformStatus::Ok();
}

}  // namespace Engine
