#pragma once

// Whether the machine has a network connection: some interface other than the loopback is up,
// running and has an address. Like the desktop's own check it says nothing about reaching a host.
bool IsInternetConnected();
