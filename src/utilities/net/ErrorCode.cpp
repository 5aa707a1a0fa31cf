/*
 * Translates the std::error_code of a failed socket or lookup call into the numbers of ErrorCode.
 * The category is checked first, since equal values mean different things in different categories,
 * and then a switch on the value picks the number. Whatever has no counterpart becomes
 * SocketError, so the result is a usable code for any input.
 */
#include "utilities/net/ErrorCode.h"

#include <asio/error.hpp>
#include <cerrno>

namespace Game::Utilities {

int SocketErrorNumber(const std::error_code& error) {
  using E = ErrorCode;
  auto n = [](E e) { return static_cast<int>(e); };
  // Lookup errors are numbered separately from errno and the two overlap: on Linux host_not_found
  // and EPERM are both 1. They are settled here so that they cannot reach the errno switch.
  if (error.category() == asio::error::get_netdb_category()) {
    switch (error.value()) {
      case asio::error::host_not_found: return n(E::HostNotFound);
      case asio::error::host_not_found_try_again: return n(E::TryAgain);
      case asio::error::no_recovery: return n(E::NoRecovery);
      case asio::error::no_data: return n(E::NoData);
      default: return n(E::SocketError);
    }
  }
  // Conditions of asio itself, such as eof, are in other categories. Their values are not errno
  // numbers and would match an unrelated case below.
  if (error.category() != asio::error::get_system_category() && error.category() != std::system_category() &&
      error.category() != std::generic_category()) {
    return n(E::SocketError);
  }
  switch (error.value()) {
    case ECANCELED: return n(E::OperationAborted);
    case EINTR: return n(E::Interrupted);
    case EACCES:
    case EPERM: return n(E::AccessDenied);
    case EFAULT: return n(E::Fault);
    case EINVAL: return n(E::InvalidArgument);
    case EMFILE:
    case ENFILE: return n(E::TooManyOpenSockets);
    // On Linux EWOULDBLOCK has the same value as EAGAIN, so a second label for it would not
    // compile.
    case EAGAIN: return n(E::WouldBlock);
    case EINPROGRESS: return n(E::InProgress);
    case EALREADY: return n(E::AlreadyInProgress);
    case ENOTSOCK:
    case EBADF: return n(E::NotSocket);
    case EDESTADDRREQ: return n(E::DestinationAddressRequired);
    case EMSGSIZE: return n(E::MessageSize);
    case EPROTOTYPE: return n(E::ProtocolType);
    case ENOPROTOOPT: return n(E::ProtocolOption);
    case EPROTONOSUPPORT: return n(E::ProtocolNotSupported);
    case ESOCKTNOSUPPORT: return n(E::SocketNotSupported);
    case EOPNOTSUPP: return n(E::OperationNotSupported);
    case EPFNOSUPPORT: return n(E::ProtocolFamilyNotSupported);
    case EAFNOSUPPORT: return n(E::AddressFamilyNotSupported);
    case EADDRINUSE: return n(E::AddressAlreadyInUse);
    case EADDRNOTAVAIL: return n(E::AddressNotAvailable);
    case ENETDOWN: return n(E::NetworkDown);
    case ENETUNREACH: return n(E::NetworkUnreachable);
    case ENETRESET: return n(E::NetworkReset);
    case ECONNABORTED: return n(E::ConnectionAborted);
    case ECONNRESET: return n(E::ConnectionReset);
    case EISCONN: return n(E::IsConnected);
    case ENOTCONN: return n(E::NotConnected);
    case EPIPE:
    case ESHUTDOWN: return n(E::Shutdown);
    case ETIMEDOUT: return n(E::TimedOut);
    case ECONNREFUSED: return n(E::ConnectionRefused);
    case EHOSTDOWN: return n(E::HostDown);
    case EHOSTUNREACH: return n(E::HostUnreachable);
    default: return n(E::SocketError);
  }
}

}  // namespace Game::Utilities
