/*
 * Has the Android class named below register its receiver when this component starts and
 * unregister it when the application quits.
 */
#include "core/boot/package_removal_receiver.h"

#include "engine/platform/services.h"

REGISTER(PackageRemovalReceiver)

namespace {

constexpr char kReceiverClass[] = "com.zeph.games.wildmarch.PackageRemovalReceiver";

}  // namespace

void PackageRemovalReceiver::OnStart() { AndroidBridge::CallWithContext(kReceiverClass, "registerReceiver"); }

void PackageRemovalReceiver::OnQuit() { AndroidBridge::CallWithContext(kReceiverClass, "unregisterReceiver"); }
