#pragma once
// The codes a socket channel reports to its error callback: its own, and the Windows
// Sockets error numbers under which the channel's peers and logs know the failures.
#include <system_error>

namespace Game::Utilities {

enum class ErrorCode : int {
  Success = 0,
  SocketError = -1,
  SendError = 20001,
  RecvError = 20002,
  PeerDisconnect = 20003,
  ConnectSuccess = 20004,
  Disconnect = 20005,
  AlreadyHadSocket = 20006,
  ParseError = 20007,
  GetError = 20008,
  ListenError = 20009,

  OperationAborted = 995,
  IOPending = 997,
  Interrupted = 10004,
  AccessDenied = 10013,
  Fault = 10014,
  InvalidArgument = 10022,
  TooManyOpenSockets = 10024,
  WouldBlock = 10035,
  InProgress = 10036,
  AlreadyInProgress = 10037,
  NotSocket = 10038,
  DestinationAddressRequired = 10039,
  MessageSize = 10040,
  ProtocolType = 10041,
  ProtocolOption = 10042,
  ProtocolNotSupported = 10043,
  SocketNotSupported = 10044,
  OperationNotSupported = 10045,
  ProtocolFamilyNotSupported = 10046,
  AddressFamilyNotSupported = 10047,
  AddressAlreadyInUse = 10048,
  AddressNotAvailable = 10049,
  NetworkDown = 10050,
  NetworkUnreachable = 10051,
  NetworkReset = 10052,
  ConnectionAborted = 10053,
  ConnectionReset = 10054,
  IsConnected = 10056,
  NotConnected = 10057,
  Shutdown = 10058,
  TimedOut = 10060,
  ConnectionRefused = 10061,
  HostDown = 10064,
  HostUnreachable = 10065,
  ProcessLimit = 10067,
  SystemNotReady = 10091,
  VersionNotSupported = 10092,
  NotInitialized = 10093,
  Disconnecting = 10101,
  TypeNotFound = 10109,
  HostNotFound = 11001,
  TryAgain = 11002,
  NoRecovery = 11003,
  NoData = 11004,
};

// The Windows Sockets number of a failure reported by this system's sockets (errno values
// and name-lookup errors); SocketError for one that has none.
int SocketErrorNumber(const std::error_code& error);

}  // namespace Game::Utilities
