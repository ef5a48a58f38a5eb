#!/usr/bin/env bash
# Runs a command on the current X display under the openbox window manager.
# Usage: with-openbox.sh command [arguments...]
exec bash "$(dirname "$0")/with-window-manager.sh" openbox "$@"
