// Readies the process's heap for a launch.
#pragma once

// The first frame needs some ten megabytes. Taking them a small page at a time is a quarter of the launch in
// a virtual machine, so this asks for huge pages. Where the system has none, nothing changes.
void ReserveLaunchHeap();
