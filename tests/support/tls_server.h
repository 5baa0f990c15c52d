// An HTTPS server on loopback with a self-signed certificate made on the spot. It answers "ok", or redirects
// to the address in its parameter "to".
#pragma once

#include <httplib.h>
#include <openssl/pem.h>

#include <atomic>
#include <thread>

#include "support/scratch_folder.h"

namespace whisk {

// The order of the members matters. The certificate is signed with the key, and the server needs
// both, so they are declared first. The thread comes last, so it is joined while the server still
// exists.
class TlsServer {
public:
    struct Certificate {
        std::string host = "127.0.0.1";
        // With -1 the certificate ran from two days ago until yesterday, so it has expired.
        long daysLeft = 1;
    };

    explicit TlsServer(const Certificate& wanted)
        : certificate_(selfSigned(wanted, key_.get())), server_(certificate_.get(), key_.get()) {
        // Put on disk for clients that take their trusted certificates from a file. It is closed,
        // and so complete, when the constructor returns.
        const Owned<BIO, BIO_free> file(BIO_new_file(certificateFile().c_str(), "w"));
        PEM_write_bio_X509(file.get(), certificate_.get());

        server_.Get("/", [this](const httplib::Request& request, httplib::Response& response) {
            // Counted on the server's side while the test reads it from its own thread, hence the
            // atomic.
            ++requests_;
            response.set_content("ok", "text/plain");
            if (request.has_param("to")) {
                response.set_redirect(request.get_param_value("to"));
            }
        });
        // The server closes a connection after one answer, instead of waiting on it for more
        // requests.
        server_.set_keep_alive_max_count(1);
        // Bound before the thread starts, so that `url` has its port at once. The system picks a
        // free one.
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::jthread([this] { server_.listen_after_bind(); });
        // `stop` does nothing on a server that is not running yet, so a quick destructor would
        // then wait for the thread for ever.
        while (!server_.is_running()) {
            std::this_thread::yield();
        }
    }

    // Makes `listen_after_bind` return, without which the join of the thread would not end.
    ~TlsServer() { server_.stop(); }

    std::string url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }
    std::string certificateFile() const { return scratch_.path() / "certificate.pem"; }
    int requests() const { return requests_; }

private:
    // Turns a release function into a deleter type without data, so an owning pointer needs no
    // function pointer beside it.
    template <auto release>
    struct Releaser {
        void operator()(auto* handle) const { release(handle); }
    };
    template <class T, auto release>
    using Owned = std::unique_ptr<T, Releaser<release>>;

    static Owned<X509, X509_free> selfSigned(const Certificate& wanted, EVP_PKEY* key) {
        constexpr long day = 24 * 60 * 60;  // seconds
        Owned<X509, X509_free> made(X509_new());
        // The name belongs to the certificate: it is changed in place and must not be freed.
        X509_NAME* name = X509_get_subject_name(made.get());
        const auto* host = reinterpret_cast<const unsigned char*>(wanted.host.c_str());
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, host, -1, -1, 0);
        // The issuer is the subject itself, and the key that signs is the one certified, which
        // makes it self-signed.
        X509_set_issuer_name(made.get(), name);
        X509_gmtime_adj(X509_getm_notBefore(made.get()), -2 * day);
        X509_gmtime_adj(X509_getm_notAfter(made.get()), wanted.daysLeft * day);
        X509_set_pubkey(made.get(), key);
        // Signed last, since the signature covers all the fields set above.
        X509_sign(made.get(), key, EVP_sha256());
        return made;
    }

    ScratchFolder scratch_;
    Owned<EVP_PKEY, EVP_PKEY_free> key_{EVP_EC_gen("P-256")};
    Owned<X509, X509_free> certificate_;
    httplib::SSLServer server_;
    std::atomic<int> requests_ = 0;
    int port_ = 0;
    std::jthread thread_;
};

}  // namespace whisk
