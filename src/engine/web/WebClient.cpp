/*
 * Runs each web request on its own thread with libcurl and hands the result back on the thread
 * that pumps the app's Input phase. Get, Post and Download fill in a WebRequest and pass Start a
 * piece of work; the worker performs the transfer, writes the results and sets the finished flag
 * last. Pump, called by the hook, looks for that flag, joins the thread and calls the listeners,
 * so callbacks don't run on workers. The client's destructor cancels what is still running and
 * waits for it.
 */
#include "engine/web/WebClient.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/web/Digest.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

// libcurl and the TLS, LDAP and Kerberos libraries it pulls in are opened on the first
// transfer: a run that never goes online does not map them.
struct Curl {
  CURLcode (*global_init)(long);
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_perform)(CURL*);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  const char* (*easy_strerror)(CURLcode);
  curl_slist* (*slist_append)(curl_slist*, const char*);
  void (*slist_free_all)(curl_slist*);
  std::string error;  // why it could not be opened
};

// The function-local static makes the loading happen once, and workers that arrive meanwhile wait
// for it. A failure is kept too: later transfers report the same error without another attempt.
const Curl& Library() {
  static Curl api = [] {
    Curl c{};
    void* lib = dlopen(BUBBLES_CURL_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!lib) {
      c.error = std::string("libcurl couldn't be loaded: ") + dlerror();
      return c;
    }
    bool found = true;
    auto bind = [&](auto& fn, const char* name) {
      fn = reinterpret_cast<std::remove_reference_t<decltype(fn)>>(dlsym(lib, name));
      found = found && fn;
    };
    bind(c.global_init, "curl_global_init");
    bind(c.easy_init, "curl_easy_init");
    bind(c.easy_setopt, "curl_easy_setopt");
    bind(c.easy_perform, "curl_easy_perform");
    bind(c.easy_getinfo, "curl_easy_getinfo");
    bind(c.easy_cleanup, "curl_easy_cleanup");
    bind(c.easy_strerror, "curl_easy_strerror");
    bind(c.slist_append, "curl_slist_append");
    bind(c.slist_free_all, "curl_slist_free_all");
    if (!found) {
      // Clearing the table makes easy_init null, which is what Perform tests. The error has to be
      // set afterwards, since the reset would wipe it.
      c = Curl{};
      c.error = "libcurl lacks a function this game needs";
      return c;
    }
    // Global setup must precede the first easy handle; inside this initializer it runs once,
    // before a worker can see the table.
    c.global_init(CURL_GLOBAL_DEFAULT);
    return c;
  }();
  return api;
}

// What the curl callbacks share during one transfer. Bytes go to file when it is set and to body
// otherwise, so one of the two must be there.
struct Transfer {
  WebRequest* request;
  std::string* body = nullptr;
  std::FILE* file = nullptr;
  bool writeFailed = false;
  long long maxBytes = 0;
  long long received = 0;
  bool tooLarge = false;
};

size_t OnWrite(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  size_t n = size * count;
  t->received += static_cast<long long>(n);
  // Counted before storing, so an oversized chunk is dropped whole: with a limit of 1000 and 900
  // received, 200 more make 1100 and stop the transfer. A limit of 0 means none. Returning fewer
  // bytes than were given makes curl abort.
  if (t->maxBytes > 0 && t->received > t->maxBytes) {
    t->tooLarge = true;
    return 0;
  }
  if (t->file) {
    if (std::fwrite(data, 1, n, t->file) != n) {
      t->writeFailed = true;
      return 0;
    }
    return n;
  }
  t->body->append(data, n);
  return n;
}

}  // namespace

// Worker-side access to a request's private results.
struct WebWork {
  static int OnProgress(void* user, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t) {
    auto* r = static_cast<Transfer*>(user)->request;
    // The total is 0 while the length is unknown, and progress then keeps its last value.
    if (total > 0) r->m_progress = static_cast<float>(static_cast<double>(now) / static_cast<double>(total));
    // A nonzero return aborts the transfer; this is how a cancel reaches curl.
    return r->m_cancel ? 1 : 0;
  }

  // Runs one transfer; on return the request's results are final.
  static void Perform(WebRequest& r, const WebOptions& o, const std::string* postBody, const std::string& contentType,
                      Transfer& t) {
    const Curl& curl = Library();
    CURL* c = curl.easy_init ? curl.easy_init() : nullptr;
    if (!c) {
      r.m_networkError = true;
      r.m_error = curl.easy_init ? "libcurl couldn't start a transfer" : curl.error;
      return;
    }
    char errbuf[CURL_ERROR_SIZE] = {0};
    curl_slist* headers = nullptr;
    curl.easy_setopt(c, CURLOPT_URL, r.m_url.c_str());
    // Keeps curl from using signals for its timeouts, which doesn't work with transfers on several
    // threads.
    curl.easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl.easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl.easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl.easy_setopt(c, CURLOPT_ERRORBUFFER, errbuf);
    curl.easy_setopt(c, CURLOPT_CONNECTTIMEOUT, o.connectTimeoutSeconds);
    curl.easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, o.lowSpeedBytes);
    curl.easy_setopt(c, CURLOPT_LOW_SPEED_TIME, o.lowSpeedTimeSeconds);
    curl.easy_setopt(c, CURLOPT_TIMEOUT, o.totalTimeoutSeconds);
    t.maxBytes = o.maxBytes;
    // This stops early when the server announces its size; OnWrite's count covers responses that
    // don't.
    if (o.maxBytes > 0) curl.easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(o.maxBytes));
    curl.easy_setopt(c, CURLOPT_WRITEFUNCTION, &OnWrite);
    curl.easy_setopt(c, CURLOPT_WRITEDATA, &t);
    curl.easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl.easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &OnProgress);
    curl.easy_setopt(c, CURLOPT_XFERINFODATA, &t);
    if (postBody) {
      curl.easy_setopt(c, CURLOPT_POST, 1L);
      // Curl doesn't copy the body, so it must outlive the transfer; the worker's closure holds
      // it. The explicit size lets it contain zero bytes.
      curl.easy_setopt(c, CURLOPT_POSTFIELDS, postBody->data());
      curl.easy_setopt(c, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody->size()));
      headers = curl.slist_append(headers, ("Content-Type: " + contentType).c_str());
      curl.easy_setopt(c, CURLOPT_HTTPHEADER, headers);
    }
    CURLcode res = curl.easy_perform(c);
    long status = 0;
    curl.easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
    curl.slist_free_all(headers);
    curl.easy_cleanup(c);
    // Only transport failures land here. A 404 is a completed transfer, so it leaves
    // m_networkError alone and shows in m_status.
    if (res != CURLE_OK) {
      r.m_networkError = true;
      r.m_error = errbuf[0] ? errbuf : curl.easy_strerror(res);
      // Later messages win: a cancel replaces curl's text, and the size limit replaces both, as it
      // would otherwise read as a write error.
      if (r.m_cancel) r.m_error = "cancelled";
      if (t.tooLarge || res == CURLE_FILESIZE_EXCEEDED)
        r.m_error = "response larger than " + std::to_string(o.maxBytes) + " bytes";
    }
    // A transfer that broke off reports 0, even if a status had already arrived.
    r.m_status = res == CURLE_OK ? status : 0;
    if (res == CURLE_OK) r.m_progress = 1;
  }

  // The release store pairs with the acquire load in Pump, so results written before it are
  // visible there. Nothing may be written to the request by the worker after this.
  static void Finish(WebRequest& r) { r.m_finished.store(true, std::memory_order_release); }
};

WebClient::WebClient() {
  m_hook = App::Current().AddHook(
      Phase::Input, [this] { Pump(); }, -100);
}

WebClient::~WebClient() {
  // Cancelling the whole list before the first join lets the transfers wind down together instead
  // of one after another. Their onDone callbacks are not called.
  for (auto& job : m_jobs) job.request->Cancel();
  for (auto& job : m_jobs) job.worker.join();
  // The app may already be gone when the client is destroyed.
  if (App* app = App::TryCurrent()) app->RemoveHook(m_hook);
}

std::shared_ptr<WebRequest> WebClient::Start(std::shared_ptr<WebRequest> request,
                                             std::function<void(WebRequest&)> work) {
  // The worker holds a plain pointer; the shared pointer in the job keeps the request alive until
  // the thread has been joined.
  WebRequest* r = request.get();
  m_jobs.push_back(Job{request, std::thread([r, work = std::move(work)] {
                         work(*r);
                         WebWork::Finish(*r);
                       })});
  return request;
}

std::shared_ptr<WebRequest> WebClient::Get(const std::string& url, Action<const WebRequest&> onDone,
                                           const WebOptions& options) {
  auto r = std::make_shared<WebRequest>();
  r->m_url = url;
  r->m_onDone = std::move(onDone);
  // Options are captured by value, because the caller's may be gone before the worker runs.
  return Start(r, [options](WebRequest& req) {
    Transfer t{&req, &req.m_body};
    WebWork::Perform(req, options, nullptr, {}, t);
  });
}

std::shared_ptr<WebRequest> WebClient::Post(const std::string& url, const std::string& body,
                                            Action<const WebRequest&> onDone, const std::string& contentType,
                                            const WebOptions& options) {
  auto r = std::make_shared<WebRequest>();
  r->m_url = url;
  r->m_onDone = std::move(onDone);
  return Start(r, [options, body, contentType](WebRequest& req) {
    Transfer t{&req, &req.m_body};
    WebWork::Perform(req, options, &body, contentType, t);
  });
}

std::shared_ptr<WebRequest> WebClient::Download(const std::string& url, const std::string& filePath,
                                                Action<const WebRequest&> onDone, Action<float> onProgress,
                                                DownloadOptions options) {
  auto r = std::make_shared<WebRequest>();
  r->m_url = url;
  r->m_onDone = std::move(onDone);
  r->m_onProgress = std::move(onProgress);
  std::random_device rd;
  // The temporary file lies beside the target, so the final rename stays within one file system.
  // The random suffix makes it unlikely that two downloads of the same target share a file.
  std::string temp = filePath + ".part" + std::to_string(rd() % 1000000);
  return Start(r, [options = std::move(options), filePath, temp](WebRequest& req) {
    std::error_code ec;
    fs::path target(filePath);
    // A failure here isn't checked, since the fopen below then fails and reports it.
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) {
      req.m_networkError = true;
      req.m_error = "cannot write " + temp;
      return;
    }
    Transfer t{&req, nullptr, f};
    WebWork::Perform(req, options.web, nullptr, {}, t);
    // Closing flushes buffered bytes, so a full disk may show only now. It must also come before
    // the file is hashed, read back or renamed.
    bool closed = std::fclose(f) == 0;
    // Stopping at the size limit is no disk failure, so its own message is kept.
    if ((t.writeFailed && !t.tooLarge) || !closed) {
      req.m_networkError = true;
      req.m_error = "cannot write " + temp;
    }
    // Without an accept function no response is kept.
    bool keep = !req.m_networkError && options.accept && options.accept(req.m_status);
    if (!req.m_networkError && !keep) {
      // A refused response keeps its body for the caller (error pages are small).
      if (auto body = std::ifstream(temp, std::ios::binary); body) {
        req.m_body.assign(std::istreambuf_iterator<char>(body), {});
      }
      req.m_error = "HTTP status " + std::to_string(req.m_status);
    }
    if (keep && !options.sha256.empty()) {
      auto digest = Digest::Sha256OfFile(temp);
      // The expected digest must be in lower-case hex, as the comparison is exact. A file that
      // can't be read counts as a mismatch. m_networkError stays false in this case, so the error
      // text and m_fileWritten tell the outcome.
      if (!digest || *digest != options.sha256) {
        keep = false;
        req.m_error = "digest mismatch for " + req.m_url;
      }
    }
    if (keep) {
      // The target is replaced only now, after the status and digest checks, so a failed download
      // leaves an earlier file in place.
      fs::rename(temp, target, ec);
      if (ec) req.m_error = "cannot replace " + filePath + ": " + ec.message();
      req.m_fileWritten = !ec;
    }
    if (!req.m_fileWritten) fs::remove(temp, ec);
  });
}

void WebClient::Pump() {
  // The index moves on only past running jobs; erasing a finished one brings the next job to the
  // same place.
  for (size_t i = 0; i < m_jobs.size();) {
    // A copy, not a reference: the request must outlive the erase below, and a callback that
    // starts another transfer can reallocate m_jobs.
    auto request = m_jobs[i].request;
    if (!request->m_finished.load(std::memory_order_acquire)) {
      float p = request->progress();
      // Reported only on change and only while running, so a listener may never see 1; completion
      // is told by onDone.
      if (request->m_onProgress && p != request->m_lastProgress) {
        request->m_lastProgress = p;
        Guarded("download progress", [&] { request->m_onProgress(p); });
      }
      ++i;
      continue;
    }
    // The wait is short, because setting the finished flag is the worker's last step. A thread
    // must be joined before its job is erased, as destroying a joinable std::thread ends the
    // program.
    m_jobs[i].worker.join();
    m_jobs.erase(m_jobs.begin() + static_cast<std::ptrdiff_t>(i));
    request->m_done = true;
    if (request->m_onDone) Guarded("web response", [&] { request->m_onDone(*request); });
  }
}

}  // namespace eng
